// The wooden box, with a fuse beside it and the spanner inside. Its lid stays open only for a look at its
// lock or its clue.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_a_woodbox(const Room& room)
{
    const Condition open = room.is(Flag::main_a_woodbox_open_close);
    const Condition justUnlocked = room.is(Flag::main_a_woodbox_aketabakari);
    const Condition leftLockByArrow = room.is(Flag::main_a_woodbox_aketabakari_back);
    const auto openLid = [=] {
        room.play(Se::woodbox_open_sound);
        room.set(Flag::main_a_woodbox_open_close);
        room.set(Flag::main_a_woodbox_aketabakari, 0);
        room.set(Flag::main_a_woodbox_aketabakari_back, 0);
    };
    if (!room.cameFrom(Scene::main_a_woodbox_key) && !room.cameFrom(Scene::main_a_woodbox_angou))
        room.set(Flag::main_a_woodbox_open_close, 0);
    if (room.cameFrom(Scene::main_a_woodbox_key) && bool(justUnlocked && !leftLockByArrow))
        openLid();
    // Until the lid has been opened once, a tap on the lock that was just solved goes through to the lid.
    const Toggle pressed, lockIsLid(static_cast<bool>(justUnlocked && leftLockByArrow));

    room.background("img/scene/main_a_woodbox.jpg");
    room.overlay("img/scene/main_a_woodbox4.jpg", {100, 0, 255, 225}, open);
    room.overlay("img/scene/main_a_woodbox1.jpg", {108, 68, 220, 150}, pressed);
    room.overlay("img/scene/main_a_woodbox6.jpg", {160, 105, 125, 80}, open && room.notTaken(Item::spanner));
    room.overlay("img/scene/main_a_woodbox2.png", {114, 214, 76, 56}, room.notTaken(Item::huse2));

    room.zoom("clue", tilted({330, 122, 90, 125}, 28), Scene::main_a_woodbox_angou);
    room.pickUp("fuse", {118, 222, 68, 48}, Item::huse2);
    room.hotspot("lid", tilted({135, 92, 165, 95}, 38), !open)
        .when(room.is(Flag::main_a_woodbox_key), openLid)
        .jiggles(pressed, {Se::desk_tyotto});
    room.hotspot("close", tilted({175, 30, 155, 85}, 28), open).does([=] {
        room.play(Se::woodbox_close_sound);
        room.set(Flag::main_a_woodbox_open_close, 0);
        lockIsLid.clear();
    });
    room.hotspot("dial_lock", {150, 160, 70, 60}, !lockIsLid).goesTo(Scene::main_a_woodbox_key);
    room.pickUp("spanner", {170, 115, 105, 60}, Item::spanner, open, {270, 180});

    room.mayLeadTo(Scene::_main);
    room.mayLeadTo(Scene::main_d);
    room.arrow(ArrowName::bottom, [=] {
        room.go(room.is(Flag::main_a_wallbox_back) ? Scene::main_d : Scene::_main, steps::zoom);
        room.set(Flag::main_a_wallbox_back, 0);
    });
}

} // namespace tesk::rooms
