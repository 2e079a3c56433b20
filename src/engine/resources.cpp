/*
 * Finds and reads files of the resource folder, remembering for each path whether it was there,
 * which both saves repeated checks and supplies the list of missing ones.
 */
#include "engine/resources.h"

#include "engine/log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tesk {

std::optional<std::string> Resources::find(const std::string& path)
{
    // An absolute path, such as that of a download, stands for itself.
    const std::filesystem::path file = std::filesystem::path(folder_) / path;
    // The first answer stands for the life of this object, even if the file comes or goes later.
    const auto [known, isNew] = exists_.try_emplace(path);
    if (isNew) {
        std::error_code ignored;
        known->second = std::filesystem::is_regular_file(file, ignored);
        if (!known->second)
            log("{} is missing", file.string());
    }
    return known->second ? std::optional(file.string()) : std::nullopt;
}

std::optional<std::string> Resources::read(const std::string& path)
{
    const auto file = find(path);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    // An empty file yields an empty string, not nullopt, which is kept for a missing one.
    text << std::ifstream(*file, std::ios::binary).rdbuf();
    return text.str();
}

std::vector<std::string> Resources::missing() const
{
    std::vector<std::string> paths;
    for (const auto& [path, exists] : exists_)
        if (!exists)
            paths.push_back(path);
    return paths;
}

} // namespace tesk
