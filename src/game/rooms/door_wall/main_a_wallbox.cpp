// Wall A's remote-locked box, with a fuse inside. The background shows it open.
#include "game/rooms/remote_lock.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_a_wallbox(const Room& room)
{
    const RemoteLock lock(room, "00001101");
    const Toggle pressed;

    // The open box and its fuse are drawn first and stay there. The shut door is a picture laid
    // over them, and lock.whileShut() governs its fading, so opening the box needs no change of
    // background.
    room.background("img/scene/main_a_wallbox4.jpg");
    room.overlay("img/scene/main_a_wallbox5.jpg", {239.5, 91.5, 91.5, 112}, room.notTaken(Item::huse3));
    room.overlay("img/scene/main_a_wallbox.jpg", {140.5, 0, 339.5, 320}, always, lock.whileShut(200ms));
    room.overlay("img/scene/main_a_wallbox6.jpg", {177, 53.5, 162, 172.5}, pressed);
    room.overlay("img/scene/main_a_wallbox2.jpg", {335.5, 118, 28.5, 27.5}, always, lock.flash());
    room.overlay("img/scene/main_a_wallbox3.jpg", {337, 70, 25.5, 45.5}, always, lock.lamp());

    room.hotspot("box_door", {172, 45, 170, 170}, !lock.unlocked)
        .jiggles(pressed, {Se::metaldoor_tyotto_sound});
    room.hotspot("plate", {178, 165, 80, 70}, !lock.unlocked).goesTo(Scene::main_a_wallbox_plate);
    lock.addCloser(tilted({145, 210, 230, 90}, -9));
    lock.addSwitch({312, 90, 80, 80});
    // The fuse's picture is present behind the shut door too, so the pick-up has to wait for
    // lock.open.
    room.pickUp("fuse", {240, 85, 100, 130}, Item::huse3, lock.open);
    room.back(Scene::_main);
}

} // namespace tesk::rooms
