// What the three scenes of the bench vice have in common.
#pragma once

#include "game/rooms/room.h"

namespace tesk::rooms {

namespace vise {
inline constexpr Rect newspaper{0, 23, 139, 134};
inline constexpr Rect clampedTip{286.5, 151, 63, 82};
// Where the light box's handle comes to rest once the jaws let it go.
inline constexpr Place fallenHandle = centred({235, 205}, 30.5, 30.5);
inline constexpr double fallenHandleRotation = -122;

// The cut-scene mode is handed on to the animation, which ends it.
inline void turn(const Room& room)
{
    room.beginCutScene();
    room.set(Flag::vise_mawasu);
    room.at(700ms, [=] { room.go(Scene::anim_vise); });
}
} // namespace vise

} // namespace tesk::rooms
