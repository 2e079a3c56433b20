// The read-only resource folder, and a list of what was asked of it in vain.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tesk {

class Resources {
public:
    explicit Resources(std::string folder) : folder_(std::move(folder)) {}

    const std::string& folder() const { return folder_; }
    // The file's full path. A file that is not there is logged once and listed by `missing`.
    std::optional<std::string> find(const std::string& path);
    std::optional<std::string> read(const std::string& path);
    std::vector<std::string> missing() const;

private:
    std::string folder_;
    std::map<std::string, bool> exists_;
};

} // namespace tesk
