// The bolted picture. Behind it are the crank handle and a remote-locked box with the last paper.
#include "game/rooms/remote_lock.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

// The picture and the box behind it open separately, and both states are toggles of this visit.
// The flag picture_open_close carries the picture's state back from a close-up and is put to 0 on
// leaving for main_c. Behind the open picture, `lock` runs the box: its `unlocked` and `open`
// decide what shows there and what can be touched.
void main_c_picture(const Room& room)
{
    // The flag counts only on return from a close-up. From elsewhere the picture starts shut,
    // whatever the flag holds.
    const bool backFromCloseUp =
        room.cameFrom(Scene::main_c_picture_plate) || room.cameFrom(Scene::main_c_picture_bolt);
    const Toggle open(backFromCloseUp && room.get(Flag::picture_open_close) == 1), pressed;
    const Condition unbolted = room.allSet(Flag::picture_bolt1, 2);
    // The flag becomes 1 when the plate is brushed, so despite its name 0 means dirty.
    const Condition dirty = !room.is(Flag::main_c_wallbox_plate_dirty);
    // Accepts switches 2, 5 and 8 on and the other five off.
    const RemoteLock lock(room, "01001001", 100ms);

    room.background("img/scene/main_c_picture.jpg");
    room.overlay("img/scene/main_c_picture1.jpg", screenRect, open);
    room.overlay("img/scene/main_c_picture10.jpg", {178.5, 155.5, 37.5, 31}, open && dirty,
                 lock.whileShut(100ms));
    room.overlay("img/scene/main_c_picture4.png", {229, 195, 106, 42},
                 open && room.notTaken(Item::crank_handle));
    room.overlay("img/scene/main_c_picture8.png", screenRect, open, lock.whileOpen(100ms));
    room.overlay("img/scene/main_c_picture9.jpg", {179, 90.5, 75.5, 93},
                 open && room.notTaken(Item::last_paper), lock.whileOpen(100ms));
    room.overlay("img/scene/main_c_picture7.jpg", {181, 75, 102, 122}, pressed && dirty);
    room.overlay("img/scene/main_c_picture12.jpg", {172.5, 76, 114.5, 119.5}, pressed && !dirty);
    room.overlay("img/scene/main_c_picture6.png", {283, 121.5, 22, 23}, open, lock.flash());
    room.overlay("img/scene/main_c_picture5.jpg", {283, 91.5, 18, 28}, open, lock.lamp());
    room.overlay("img/scene/main_c_picture2.jpg", {115.5, 108.5, 22.5, 22.5}, !room.is(Flag::picture_bolt1));
    room.overlay("img/scene/main_c_picture3.jpg", {114.5, 132, 25.5, 25.5}, !room.is(Flag::picture_bolt2));

    room.hotspot("box_door", {175, 75, 110, 110}, open && !lock.unlocked)
        .jiggles(pressed, {Se::metaldoor_tyotto_sound});
    lock.addCloser({150, 170, 150, 80});
    room.pickUp("paper", {170, 100, 80, 90}, Item::last_paper, lock.open);
    room.pickUp("crank", {230, 175, 100, 80}, Item::crank_handle, open);
    room.hotspot("close_picture", {330, 0, 150, 320}, open).does([=] {
        room.play(Se::picture_close_sound);
        open.clear();
        // The closer and the paper are enabled by lock.open alone. Without this they would stay
        // reachable on top of the shut picture.
        lock.shut();
    });
    room.hotspot("plate", {160, 142, 70, 60}, open && !lock.unlocked).goesTo(Scene::main_c_picture_plate);
    lock.addSwitch({255, 85, 80, 80}, open);
    room.hotspot("picture", {110, 0, 250, 260}, !open).when(unbolted, [=] {
        room.play(Se::picture_open_sound);
        open.set();
    });
    room.hotspot("bolts", {80, 70, 90, 120}, !unbolted).goesTo(Scene::main_c_picture_bolt);
    room.mayLeadTo(Scene::main_c);
    room.arrow(ArrowName::bottom, [=] {
        room.set(Flag::picture_open_close, 0);
        room.go(Scene::main_c, steps::zoom);
    });

    // The bolts' close-up leads straight to the open picture, so the opening is heard on arrival.
    // On return from the plate it was open before.
    if (bool(open) && room.cameFrom(Scene::main_c_picture_bolt))
        room.play(Se::picture_open_sound);
}

} // namespace tesk::rooms
