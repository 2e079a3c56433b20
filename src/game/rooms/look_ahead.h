// Which pictures a visit may need next, so that they can be decoded while the player thinks.
#pragma once

#include <string>
#include <vector>

namespace tesk {

struct Visit;

// The large pictures of the scenes that it leads to, and then its own hidden ones.
std::vector<std::string> upcomingPictures(const Visit& visit);

} // namespace tesk
