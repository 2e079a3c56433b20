// Which pictures a visit may need next, so that they can be decoded while the player thinks.
#pragma once

#include <string>
#include <vector>

namespace tesk {

struct Visit;

// The scene's own hidden pictures, and the slow ones of the scenes that it leads to.
std::vector<std::string> upcomingPictures(const Visit& visit);

} // namespace tesk
