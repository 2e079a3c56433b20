// The light box's latch, which slides once it has its handle.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_a_light_key(const Room& room)
{
    constexpr double travel = 50;
    constexpr Ms slideTime = 350ms;
    const Condition bare = room.is(Flag::light_key, 0);
    // Read once on arrival, so it does not follow the flag when the latch is slid during this
    // visit; the tween below moves the parts instead. Both ways end alike: the bolt's left edge
    // goes from 139 to 89.
    const double slid = room.is(Flag::light_key, 2) ? travel : 0;
    const Toggle done;

    room.background("img/scene/main_a_light_key.jpg");
    const Node bolt = room.overlay("img/scene/main_a_light_key2.png", {139 - slid, 112, 260, 76});
    const Node handle = room.overlay("img/scene/main_a_light_key3.jpg", {218 - slid, 122, 56, 56}, !bare);
    // Added after the bolt and the handle, so both slide beneath it.
    room.overlay("img/scene/main_a_light_key1.png", {50, 60, 400, 180});

    room.hotspot("socket", {206, 110, 80, 80}, bare).with(Item::light_totte, [=] {
        room.play(Se::light_switch_tukeru);
        room.set(Flag::light_key, 1);
        room.useUp(Item::light_totte);
    });
    room.hotspot("slide", {155, 105, 150, 90}, room.is(Flag::light_key, 1)).does([=] {
        room.play(Se::light_slide);
        room.closePanels();
        // Ends the condition of this hotspot at once, so a second tap cannot shift the parts by
        // another 50.
        room.set(Flag::light_key, 2);
        for (const Node& part : {bolt, handle})
            room.tween(part, {.x = part.x() - travel, .time = slideTime});
        room.coverFor(slideTime, [=] { done.set(); });
    });
    room.hotspot("back", fullScreen, done).goesTo(Scene::main_a_light);
    room.back(Scene::main_a_light, steps::silent);
}

} // namespace tesk::rooms
