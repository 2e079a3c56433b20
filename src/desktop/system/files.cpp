/*
 * Keeps documents as files that are replaced whole, and preferences as one JSON document on top of
 * them. A write goes to a second file, is forced to disk and only then renamed over the old one,
 * so a failure on the way leaves the old text in place. Preferences are read on first use and then
 * answered from memory.
 */
#include "desktop/system/files.h"

#include "engine/json.h"
#include "engine/log.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tesk {
namespace {

constexpr const char* preferencesName = "preferences.json";
constexpr mode_t ownerOnly = 0600;

} // namespace

DocumentFolder::DocumentFolder(std::string folder, FileCalls calls)
    : folder_(std::move(folder)), calls_(std::move(calls))
{
    std::error_code ignored; // every write will report it
    std::filesystem::create_directories(folder_, ignored);
}

std::optional<std::string> DocumentFolder::read(const std::string& name)
{
    std::ifstream file(folder_ + "/" + name, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    // An empty file gives an empty string and not nullopt, for str() works even though inserting
    // nothing marks the stream as failed.
    text << file.rdbuf();
    return text.str();
}

bool DocumentFolder::write(const std::string& name, const std::string& text)
{
    const std::string path = folder_ + "/" + name;
    const std::string aside = path + ".new";
    // The rename has to come last: it puts the new text under the real name in one step.
    if (writeToDisk(aside, text) && calls_.rename(aside.c_str(), path.c_str()) == 0) {
        syncFolder();
        return true;
    }
    log("Could not write {}: {}", path, std::strerror(errno));
    ::unlink(aside.c_str());
    return false;
}

bool DocumentFolder::writeToDisk(const std::string& path, std::string_view text)
{
    const int file = calls_.create(path.c_str(), ownerOnly);
    if (file < 0)
        return false;
    // The system may take only part of the text, so the rest is offered again. An interrupted call
    // is repeated, and any other error leaves some text over, which counts as failure below.
    while (!text.empty()) {
        const ssize_t written = calls_.write(file, text.data(), text.size());
        if (written > 0)
            text.remove_prefix(std::size_t(written));
        else if (written == 0 || errno != EINTR)
            break;
    }
    const bool onDisk = text.empty() && calls_.sync(file) == 0;
    // The close stands first so that the file is closed whatever happened before.
    return calls_.close(file) == 0 && onDisk;
}

// Makes the new name outlast a power cut. Should this fail, the file is whole all the same.
void DocumentFolder::syncFolder()
{
    if (const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY); folder >= 0) {
        calls_.sync(folder);
        calls_.close(folder);
    }
}

std::optional<bool> PreferenceFile::getBool(const std::string& category, const std::string& key)
{
    Json group = parseTable(text())[category];
    // The object test must come first, as indexing a string or number by key throws. A missing key
    // reads as null and so gives nullopt.
    if (!group.is_object() || !group[key].is_boolean())
        return std::nullopt;
    return group[key].get<bool>();
}

void PreferenceFile::setBool(const std::string& category, const std::string& key, bool value)
{
    Json table = parseTable(text());
    // A category that is missing or of another type is replaced by an empty object.
    if (!table[category].is_object())
        table[category] = Json::object();
    table[category][key] = value;
    text_ = table.dump();
    documents_.write(preferencesName, *text_);
}

const std::string& PreferenceFile::text()
{
    // A missing file is remembered as empty text, so the disk is not asked again.
    if (!text_)
        text_ = documents_.read(preferencesName).value_or("");
    return *text_;
}

} // namespace tesk
