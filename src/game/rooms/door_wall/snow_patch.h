// The snow outside the exit door, which both views of the threshold share.
#pragma once

#include "game/rooms/room.h"

namespace tesk::rooms {

// It falls in front of the view, and fills the empty can once.
inline void addSnow(const Room& room, Area patch)
{
    room.emitter(room.shared().snow, 0, 0.8);
    room.hotspot("snow", patch, room.notTaken(Item::can_snow)).with(Item::can, [=] {
        room.hideComment();
        room.takeAway(Item::can);
        room.give(Item::can_snow, {.sound = Se::snow_sound2});
    });
}

} // namespace tesk::rooms
