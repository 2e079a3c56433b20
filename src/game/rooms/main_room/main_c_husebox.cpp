// The fuse box. With both spare fuses in, its lever powers the elevator.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

namespace {

// The value of huse_num at which the box is full; that flag counts the fuses put in.
constexpr int missingFuses = 2;

// The lever goes up either way, but stays up only when huse_num is 2. Otherwise it is let go at
// 300ms, and its fade-out of 50ms delay plus 350ms ends at 700ms, just as the cover lifts, so
// input stays blocked until the lever is back down.
void pullLever(const Room& room, Toggle leverUp)
{
    room.play(Se::metalbox_open);
    leverUp.set();
    if (room.is(Flag::huse_num, missingFuses)) {
        room.closePanels();
        room.hideArrows();
        room.set(Flag::husebox_on);
        room.play(Se::husebox_light_sound, 300ms);
        room.coverFor(1100ms);
    } else {
        room.play(Se::ev_lever2_sound, 300ms);
        room.at(300ms, [=] { leverUp.clear(); });
        room.coverFor(700ms);
    }
}

} // namespace

// The door's position is a toggle of this visit, so the box is shut on each arrival, while the
// used key, the fuse count and the power are flags and last beyond it.
void main_c_husebox(const Room& room)
{
    const Condition unlocked = room.is(Flag::husebox_key);
    const Condition powered = room.is(Flag::husebox_on);
    const Condition full = room.is(Flag::huse_num, missingFuses);
    // leverUp starts from the stored power, so a box that is already on shows its lever up without
    // a pull.
    const Toggle pressed, open, leverUp(static_cast<bool>(powered));
    const Fading lever{leverUp, {0ms, 300ms}, {50ms, 350ms}};

    room.background("img/scene/main_c_husebox.jpg");
    room.overlay("img/scene/main_c_husebox1.jpg", {162.5, 15, 177.5, 258.5}, pressed);
    room.overlay("img/scene/main_c_husebox2.jpg", {0, 0, 339.5, 320}, open);
    room.overlay("img/scene/main_c_husebox3.jpg", {206.5, 96, 23, 80.5}, open);
    room.overlay("img/scene/main_c_husebox4.jpg", {231, 96.5, 22.5, 80.5},
                 open && !room.is(Flag::huse_num, 0));
    room.overlay("img/scene/main_c_husebox5.jpg", {254.5, 96.5, 22.5, 81}, open && full);
    room.overlay("img/scene/main_c_husebox7.jpg", {297, 0, 71, 210.5}, !open, lever);
    room.overlay("img/scene/main_c_husebox2.png", {204.5, 0, 154.5, 196.5}, open, lever);
    room.overlay("img/scene/main_c_husebox8.jpg", {230.5, 194.5, 64.5, 30},
                 open && room.notTaken(Item::battery));

    const Sounds rattle{Se::husebox_tyotto_sound};
    const auto swingDoor = [=] {
        room.play(open ? Se::husebox_close_sound : Se::husebox_open_sound);
        open.flip();
    };
    const auto unlock = [=] {
        room.play(Se::keysasu_sound);
        room.set(Flag::husebox_key);
        room.useUp(Item::key1);
    };
    room.hotspot("door", {170, 30, 150, 200}, !open).when(unlocked, swingDoor).jiggles(pressed, rattle);
    const Hotspot slots = room.hotspot("slots", {200, 90, 90, 100}, open);
    // Both spares add a reaction to the same hotspot. Either one raises the count by 1, so their
    // order does not matter.
    for (const Item fuse : {Item::huse2, Item::huse3})
        slots.when(room.selected(fuse) && !full, [=] {
            room.play(Se::huse_tukeru_sound);
            room.set(Flag::huse_num, room.get(Flag::huse_num) + 1);
            room.takeAway(fuse);
        });
    // Laid over the door and not tied to `open`, so the lever can be pulled with the door open or
    // shut until the power is on.
    room.hotspot("lever", {280, 0, 80, 110}, !powered).does([=] { pullLever(room, leverUp); });
    room.hotspot("close", {60, 10, 125, 240}, open).does(swingDoor);
    room.pickUp("battery", {215, 180, 100, 60}, Item::battery, open);
    room.hotspot("keyhole", {250, 145, 70, 70}, !unlocked).with(Item::key1, unlock).jiggles(pressed, rattle);
    room.back(Scene::main_c);
}

} // namespace tesk::rooms
