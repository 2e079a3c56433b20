// The panel half-way up the shaft: two slotted screws for the coin, and the iron key behind it.
#pragma once

#include "game/rooms/room.h"

namespace tesk::rooms {

// Whatever is done after the fall is marked by the "dammy" flags, for the bad ending to undo.
enum class Reached { fromCabin, afterFall };

void buildShaftPanel(const Room& room, Reached reached);

} // namespace tesk::rooms
