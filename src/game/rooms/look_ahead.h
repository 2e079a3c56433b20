// Which pictures a visit may need next, so that they can be decoded while the player thinks.
#pragma once

#include <string>
#include <vector>

namespace tesk {

struct Visit;

// The large pictures of the scenes that it leads to, then its own hidden ones, then those of the items that
// it may give.
std::vector<std::string> upcomingPictures(const Visit& visit);

} // namespace tesk
