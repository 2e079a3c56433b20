// Every room scene is a function, named like the scene, that builds one visit from the save record.
#pragma once

#include "game/rooms/room.h"

namespace tesk::rooms {

#define TESK_DECLARE_ROOM(name) void name(const Room& room);
TESK_ROOM_SCENES(TESK_DECLARE_ROOM)
#undef TESK_DECLARE_ROOM

} // namespace tesk::rooms
