// Looking up wall C to the ceiling lamp and the hatch.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

// A view with nothing to touch but the way back: each picture over the background follows a flag
// or an item that other scenes change.
void main_c_ue(const Room& room)
{
    const Condition hatchOpen = room.is(Flag::stairs_door_open);

    room.background("img/scene/main_c_ue.jpg");
    room.overlay("img/scene/main_c_ue7.jpg", {308.5, 63, 129, 123.5}, hatchOpen);
    // stairs_lock is 1 once the lock has been undone, so this shows only between unlocking the
    // hatch and pushing it open.
    room.overlay("img/scene/main_c_ue6.jpg", {351.5, 112, 23.5, 23.5},
                 !hatchOpen && room.is(Flag::stairs_lock));
    room.overlay("img/scene/main_c_ue8.jpg", {325.5, 150.5, 32, 16}, room.notTaken(Item::memo));
    room.lamp("img/scene/main_c_ue2.jpg", {0, 211, 62, 109}, Flag::light_switch3);
    room.lamp("img/scene/main_c_ue3.jpg", {68, 247, 93, 73}, Flag::light_switch4);
    room.lamp("img/scene/main_c_ue4.jpg", {319, 261, 99, 59}, Flag::light_switch9);
    room.lamp("img/scene/main_c_ue5.jpg", {414.5, 206, 65.5, 114}, Flag::light_switch8);
    room.lamp("img/scene/main_c_ue1.jpg", {198.5, 22, 82.5, 82.5}, Flag::light_switch5);
    room.back(Scene::main_c);
}

} // namespace tesk::rooms
