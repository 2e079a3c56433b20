// The documents and the preferences, as files in the data folder.
#pragma once

#include "engine/platform/storage.h"

#include <functional>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace tesk {

// The system calls that a write is made of, so that a test can fail each of them.
struct FileCalls {
    std::function<int(const char*, mode_t)> create = ::creat;
    std::function<ssize_t(int, const void*, size_t)> write = ::write;
    std::function<int(int)> sync = ::fsync;
    std::function<int(int)> close = ::close;
    std::function<int(const char*, const char*)> rename = ::rename;
};

class DocumentFolder : public Documents {
public:
    explicit DocumentFolder(std::string folder, FileCalls calls = {});

    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;

private:
    bool writeToDisk(const std::string& path, std::string_view text);
    void syncFolder();

    std::string folder_;
    FileCalls calls_;
};

// One document, "preferences.json": {"category": {"key": true}}.
class PreferenceFile : public Preferences {
public:
    explicit PreferenceFile(Documents& documents) : documents_(documents) {}

    std::optional<bool> getBool(const std::string& category, const std::string& key) override;
    void setBool(const std::string& category, const std::string& key, bool value) override;

private:
    const std::string& text();

    Documents& documents_;
    std::optional<std::string> text_; // kept, so that a value holds for this run even if the disk is full
};

} // namespace tesk
