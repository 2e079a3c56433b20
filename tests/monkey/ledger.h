// The book-keeping of the items: each one that was found is on the bar, inside another, or where it was used.
#pragma once

#include "engine/json.h"

namespace tesk::monkey {

// Throws std::runtime_error when the record's `content` has lost, doubled or put out of reach an item.
void checkItems(const Json& content);

} // namespace tesk::monkey
