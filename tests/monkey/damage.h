// What a failing disk, an editor or another version of the game might make of a JSON file.
#pragma once

#include "engine/random.h"

#include <string>

namespace tesk::monkey {

std::string damaged(const std::string& json, Random& random);

} // namespace tesk::monkey
