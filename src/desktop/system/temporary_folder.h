// A new, empty folder that is removed with all it holds when this object goes.
#pragma once

#include <string>

namespace tesk {

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace tesk
