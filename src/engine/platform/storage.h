// What lasts from one run to the next: the documents folder and the preferences.
#pragma once

#include <optional>
#include <string>

namespace tesk {

class Documents {
public:
    virtual ~Documents() = default;
    virtual std::optional<std::string> read(const std::string& name) = 0;
    // All or nothing: whatever goes wrong, the file is afterwards wholly the old text or wholly the new.
    // A failure logs one line.
    virtual bool write(const std::string& name, const std::string& text) = 0;
};

class Preferences {
public:
    virtual ~Preferences() = default;
    virtual std::optional<bool> getBool(const std::string& category, const std::string& key) = 0;
    virtual void setBool(const std::string& category, const std::string& key, bool value) = 0;
};

} // namespace tesk
