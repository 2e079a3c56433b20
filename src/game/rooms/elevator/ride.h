// The cabin's rides. Each plays inside the scene of departure and ends by entering that of arrival.
#pragma once

#include "game/rooms/room.h"

namespace tesk::rooms {

enum class Ride { up, down, stoppedDescent, upFromHalfWay };

void startRide(const Room& room, Ride ride);

} // namespace tesk::rooms
