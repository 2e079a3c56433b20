// The workbench: the newspaper, and the vice that grips the light box's handle.
#include "game/rooms/main_room/vise.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_b_vise(const Room& room)
{
    // As on arrival: the flag is set a moment before the animation shows the vice turning.
    const Condition open = room.is(Flag::vise_mawasu).asNow();
    const Condition tipIn = room.is(Flag::vise_driver_saki);

    room.background(open ? "img/scene/main_b_vise_open.jpg" : "img/scene/main_b_vise.jpg");
    room.overlay("img/scene/main_b_vise0.jpg", vise::newspaper, room.notTaken(Item::newspaper));
    room.overlay("img/scene/main_b_vise8.png", vise::fallenHandle, open && room.notTaken(Item::light_totte))
        .setRotation(vise::fallenHandleRotation);
    room.overlay("img/scene/main_b_vise_saki.jpg", {283, 151, 85, 87}, tipIn && open);
    room.overlay("img/scene/main_b_vise1.jpg", vise::clampedTip, tipIn && !open);

    room.pickUp("light_handle", {190, 150, 90, 90}, Item::light_totte, open);
    room.hotspot("newspaper", {0, 40, 140, 120}, room.notTaken(Item::newspaper)).does([=] {
        room.hideComment();
        room.give(Item::newspaper, {.size = {200, 200}});
    });
    // The tip's own flag was set where it was first found.
    const auto takeTipBack = [=] {
        room.set(Flag::vise_driver_saki, 0);
        room.give(Item::driver_saki, {.size = {330, 220}, .setsFlag = false});
    };
    room.hotspot("jaws", {280, 150, 90, 90}, tipIn || !open)
        .when(open, takeTipBack)
        .when(tipIn, [=] { vise::turn(room); })
        .goesTo(Scene::main_b_vise_up);
    room.hotspot("gripped_handle", {200, 40, 90, 90}, !open).says("text3");
    room.back(Scene::main_b);
}

} // namespace tesk::rooms
