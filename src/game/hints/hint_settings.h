// Decides which hints are of use at the player's present progress.
#pragma once

#include <string>
#include <vector>

namespace tesk {

class Record;

namespace HintSettings {

// The names of the hints to offer, in order. A name keys a hint's pictures, text, answer page and unlock.
std::vector<std::string> init(const Record& record);

} // namespace HintSettings
} // namespace tesk
