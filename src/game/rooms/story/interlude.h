// What the two scenes of the interlude have in common: the reading room, grey and broken by static.
#pragma once

#include "game/rooms/room.h"

namespace tesk::rooms {

// Frames the `picture`, and from `firstBurst` on jolts it every few seconds under flashes of `noise`.
// The grain comes with the first burst unless it is there from the start.
void buildInterlude(const Room& room, Node picture, Node noise, Ms firstBurst, Toggle grain);

} // namespace tesk::rooms
