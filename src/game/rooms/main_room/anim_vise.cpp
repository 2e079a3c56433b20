// The vice turns, and the light box's handle drops onto the bench.
#include "game/rooms/main_room/vise.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

// Everything is scheduled up front against one clock that starts on arrival, so a change to one
// time has to be carried through to those after it.
void anim_vise(const Room& room)
{
    constexpr Ms frameFade = 350ms;
    Ms time = 100ms;
    // Each call starts where the last one ended, as time is captured by reference. The six frames
    // start at 100, 450, 800, 1150, 1500 and 1850 ms and end at 2200 ms, when the drop is heard.
    const auto frame = [&](const char* path, Place place) {
        room.fadeTo(room.overlay(path, place).hide(), 1, {time, frameFade});
        time += frameFade;
    };

    room.background("img/scene/main_b_vise.jpg");
    room.overlay("img/scene/main_b_vise1.jpg", vise::clampedTip);
    room.play(Se::vise);
    frame("img/scene/main_b_vise2.jpg", {227.5, 109, 142, 133});
    frame("img/scene/main_b_vise3.jpg", {228.5, 118, 138, 128});
    frame("img/scene/main_b_vise4.jpg", {161, 57.5, 200, 181.5});
    frame("img/scene/main_b_vise5.jpg", {222.5, 117.5, 147.5, 124});
    frame("img/scene/main_b_vise6.jpg", {223.5, 119, 139.5, 126});
    frame("img/scene/main_b_vise7.jpg", {158.5, 59, 204.5, 178});

    const Node handle =
        room.overlay("img/scene/main_b_vise8.png", vise::fallenHandle).moveTo({252, 111.5}).hide();
    const Vec2 rest = vise::fallenHandle.at;
    room.play(Se::hari_drop, 2200ms);
    // Falls from 2300 to 2500 ms; the next tween settles the handle from 2510 to 2710 ms, when the
    // cut-scene ends.
    room.tween(handle, {.x = 245, .y = 193, .rotation = -20, .alpha = 1, .delay = 2300ms, .time = 200ms});
    room.tween(
        handle,
        {.x = rest.x, .y = rest.y, .rotation = vise::fallenHandleRotation, .delay = 2510ms, .time = 200ms});
    room.overlay("img/scene/main_b_vise0.jpg", vise::newspaper, room.notTaken(Item::newspaper));

    room.mayLeadTo(Scene::main_b_vise);
    room.endCutScene(
        2710ms, [=] { room.go(Scene::main_b_vise); }, 500ms);
}

} // namespace tesk::rooms
