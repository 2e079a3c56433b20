// What the scenes of the ladder have in common.
#pragma once

#include "game/rooms/room.h"

namespace tesk::rooms {

namespace ladder {
// The top arrow stands beside the ladder, over the bottom one.
inline constexpr Vec2 topArrow{30, 170};
// One stretch of the climb, and the rest before the next.
inline constexpr Ms stretch = 300ms, rest = 400ms;

// The cover stays on through the animation, for the scene at its other end to lift.
inline Action climbing(const Room& room, Scene animation)
{
    return [=] {
        room.cover();
        room.go(animation, {Se::ladder_sound});
    };
}

inline void slideIn(const Room& room, const char* path, double fromY, Ms delay)
{
    room.tween(room.overlay(path, {0, fromY, W, H}).hide(),
               {.y = 0, .alpha = 1, .delay = delay, .time = stretch});
}
} // namespace ladder

} // namespace tesk::rooms
