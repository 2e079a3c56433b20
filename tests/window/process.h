// Another program, started by a test and watched through what it prints.
#pragma once

#include "desktop/system/temporary_folder.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tesk {

// Asks again and again until `holds`. Throws only after a time that even a very busy machine never needs.
void waitUntil(const std::string& what, const std::function<bool()>& holds);

class Process {
public:
    // It runs in an empty folder, and never outlives the test.
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    ~Process();

    // Standard output and standard error so far.
    std::string output() const;
    bool hasEnded();
    // Waits for the end, and throws with the output unless it was a success.
    void finish();

private:
    TemporaryFolder folder_;
    std::string name_, outputFile_ = folder_.path() + "/output";
    pid_t pid_;
    std::optional<int> status_;
};

} // namespace tesk
