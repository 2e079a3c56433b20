// Registers the room scenes with the scene manager.
#pragma once

#include "game/rooms/room_services.h"

namespace tesk {

// The services must last as long as scenes change.
void addRoomScenes(RoomServices& services);

} // namespace tesk
