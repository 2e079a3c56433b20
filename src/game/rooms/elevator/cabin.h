// The elevator's cabin, which is the same at all three of its positions. A cabin scene's own pictures are
// what lies outside, seen through the doorway.
#pragma once

#include "game/rooms/landing_door.h"
#include "game/rooms/room.h"

namespace tesk::rooms {

// The values of the flag `elevator`.
enum CabinPosition { atBottom = 0, atTop = 1, halfWay = 2 };

namespace cabin {
inline constexpr Place outside = centred(screenCentre, H, H);

// The cabin itself, and the binoculars on its wall.
void build(const Room& room);
// The shaft's wall with the panel between the floors, `offset` below the doorway.
void addShaftWall(const Room& room, double offset);
// At a landing the lever starts `ride` only with the power on and the landing door shut.
void addLever(const Room& room, Condition doorOpen, Action ride);
// The lever's two movements.
void pullLever(const Room& room);
void releaseLever(const Room& room, Ms delay);
} // namespace cabin

} // namespace tesk::rooms
