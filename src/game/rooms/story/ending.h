// What the choices at the foot of the endings have in common.
#pragma once

#include "game/hud/util.h"
#include "game/rooms/room.h"

namespace tesk::rooms {

// The touch blocker stays on for the next scene to lift.
inline void acceptChoice(const Room& room)
{
    room.services().util.disableScreen(true);
    room.play(Se::game_start_sound);
}

} // namespace tesk::rooms
