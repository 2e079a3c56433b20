// A playthrough, as a source of saves to start from and of moves that lead somewhere.
#pragma once

#include <string>
#include <vector>

namespace tesk::monkey {

struct Step {
    std::string command;
    std::string scene; // before the command
    std::string save;  // the record's `content` at that moment
};

using Route = std::vector<Step>;

// Plays the script once, from the save in its header.
Route recordRoute(const std::string& scriptPath);

} // namespace tesk::monkey
