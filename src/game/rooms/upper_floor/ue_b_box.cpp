// The metal box, with the can beside it and the crumpled paper locked inside.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void ue_b_box(const Room& room)
{
    const Condition unlocked = room.is(Flag::ue_b_box_key);
    const Condition canThere = room.notTaken(Item::can);
    // Both last for this visit only, so the lid is shut again on the next one, while the unlocking
    // stays in its flag.
    const Toggle open, pressed;

    room.background("img/scene/ue_b_box.jpg");
    room.overlay("img/scene/ue_b_box2.jpg", {79, 0, 373, 185}, open);
    room.overlay("img/scene/ue_b_box3.jpg", {24, 28, 191, 129.5}, canThere);
    room.overlay("img/scene/ue_b_box6.jpg", {131, 38.5, 301, 145.5}, pressed && !canThere);
    // The rattling picture spans x 128 to 433.5 and the can's picture 24 to 215. They overlap, so
    // there is one version with the can and one without.
    room.overlay("img/scene/ue_b_box4.jpg", {128, 48, 305.5, 134}, pressed && canThere);
    room.overlay("img/scene/ue_b_box1.jpg", {284.5, 91, 54, 54}, open && room.notTaken(Item::kusya_memo));

    const Sounds rattle{Se::metalbox_close};
    // The sound is picked before the flip, so it tests the lid's old state.
    const auto swingLid = [=] {
        room.play(open ? Se::metalbox_close : Se::metalbox_open);
        open.flip();
    };
    // Turning the key does not lift the lid; that takes another press, which then reaches
    // swingLid.
    const auto unlock = [=] {
        room.play(Se::keysasu_sound);
        room.set(Flag::ue_b_box_key);
        room.useUp(Item::key3);
    };
    room.hotspot("lid", turned({110, 30, 260, 160}, 1), !open)
        .when(unlocked, swingLid)
        .jiggles(pressed, rattle);
    room.hotspot("close", {80, 0, 290, 80}, open).does(swingLid);
    room.hotspot("keyhole", {210, 140, 80, 80}, !unlocked).with(Item::key3, unlock).jiggles(pressed, rattle);
    room.pickUp("can", {15, 20, 150, 140}, Item::can);
    room.pickUp("paper", {265, 75, 90, 90}, Item::kusya_memo, open);
    room.back(Scene::ue_b);
}

} // namespace tesk::rooms
