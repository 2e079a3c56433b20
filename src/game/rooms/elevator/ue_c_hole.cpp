// The hole at the upper landing. The screwdriver's tip lies in it, and the iron bar fits it.
#include "game/menu/general_menu_panel.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void ue_c_hole(const Room& room)
{
    constexpr Ms slideTime = 50ms;
    const Condition barIn = room.is(Flag::ue_c_hole);

    room.background("img/scene/ue_c_hole.jpg");
    room.overlay("img/scene/ue_c_hole1.jpg", {241.5, 67.5, 60.5, 76}, room.notTaken(Item::driver_saki));
    // Always present; the bar's flag fades it in or out over slideTime, the same time that
    // slideBar covers.
    room.overlay("img/scene/ue_c_hole2.jpg", {172.5, 73, 116.5, 139.5}, always,
                 {barIn, {0ms, slideTime}, {0ms, slideTime}});

    // Serves both directions, because it flips the flag instead of setting it. That is right only
    // while the callers guard it: the hole responds with the bar out, the bar with it in. The
    // caller then moves the item the matching way, used up when inserted and back in hand when
    // pulled out.
    const auto slideBar = [=] {
        room.play(Se::ironbar_sasu_sound);
        room.flip(Flag::ue_c_hole);
        room.coverFor(slideTime);
    };
    room.hotspot("hole", {210, 60, 100, 100}, !barIn).with(Item::ironbar, [=] {
        slideBar();
        room.useUp(Item::ironbar);
    });
    room.hotspot("bar", {180, 60, 130, 150}, barIn).does([=] {
        slideBar();
        room.hold(Item::ironbar);
        room.openItemBar();
    });
    room.hotspot("tip", {210, 50, 100, 100}, room.notTaken(Item::driver_saki)).does([=] {
        room.give(Item::driver_saki, {.size = {330, 220}, .closesItemBar = false});
    });
    room.back(Scene::ue_c);
}

} // namespace tesk::rooms
