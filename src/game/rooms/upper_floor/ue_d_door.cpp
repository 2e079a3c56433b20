// The hatch from above. It is unlocked only from below, and leads down the ladder.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void ue_d_door(const Room& room)
{
    const Condition open = room.is(Flag::stairs_door_open);
    const Toggle pressed;

    room.background("img/scene/ue_d_door.jpg");
    room.overlay("img/scene/ue_d_door2.jpg", {134, 84, 214.5, 154.5}, pressed);
    room.overlay("img/scene/ue_d_door4.jpg", {33, 55, 334.5, 195.5}, !open.asNow(), {open, {0ms, 300ms}});
    room.overlay("img/scene/ue_d_door3.jpg", {64.5, 0, 299.5, 242}, always, {open, {200ms, 400ms}});
    const Node curtain = room.overlay("img/scene/black01.jpg", fullScreen).hide();

    // The cover keeps further presses out while the curtain darkens. The fade takes 300 ms and the
    // scene changes at 300 ms, when the screen is black.
    const auto climbDown = [=] {
        room.cover();
        room.fadeTo(curtain, 1, {0ms, 300ms});
        room.at(300ms, [=] { room.go(Scene::anim_hasigo_ue_to_sita); });
    };
    const auto lift = [=] {
        room.play(Se::hasigo_open_sound1);
        room.set(Flag::stairs_door_open);
    };
    // The cases are tried in order. With the lock undone, the first press only lifts the hatch by
    // setting its flag; the next one finds it open and climbs down. Otherwise it rattles.
    room.hotspot("hatch", {110, 70, 260, 180})
        .when(open, climbDown)
        .when(room.is(Flag::stairs_lock), lift)
        .jiggles(pressed, {Se::metal_tyotto_sound});
    room.mayLeadTo(Scene::anim_hasigo_ue_to_sita);
    room.back(Scene::ue_d);

    if (room.cameFrom(Scene::anim_hasigo_sita_to_ue)) {
        // Coming up the ladder, 100 ms of delay and 300 ms of fading make the 400 ms of cover.
        room.fadeTo(curtain.show(), 0, {100ms, 300ms});
        room.coverFor(400ms);
    }
}

} // namespace tesk::rooms
