// Wall A: the exit door between the light box and the wall box, and the wooden box in the corner.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void _main(const Room& room)
{
    const Condition barDown = room.is(Flag::door_drop_padlock, 2);
    const Condition chainOff = room.is(Flag::main_a_door_key);
    // With the bar off, only the chain holds the door: it stands off its post by a line of daylight.
    const Condition heldByTheChain = barDown && !chainOff;
    room.set(Flag::door_open_close, 0);

    room.background("img/scene/main_a.jpg");
    room.lamp("img/scene/main_a1.png", {70, 0, 140, 130}, Flag::light_switch6);
    room.lamp("img/scene/main_a2.png", {270, 0, 140, 130}, Flag::light_switch1);
    room.overlay("img/scene/main_a4.jpg", {252, 194, 50, 24}, !barDown);
    room.overlay("img/scene/main_a5.jpg", {256, 198, 24, 28}, room.is(Flag::door_drop_padlock, 0));
    room.overlay("img/scene/main_a9.jpg", {196, 70, 108, 174}, heldByTheChain);
    room.overlay("img/scene/main_a6.jpg", {281, 194, 22, 48}, barDown && room.notTaken(Item::ironbar));
    room.overlay("img/scene/main_a7.jpg", {256, 148, 46, 45}, !chainOff && !barDown);
    room.overlay("img/scene/main_a8.jpg", {208, 234, 68, 36}, chainOff && room.notTaken(Item::nankinjou));
    room.overlay("img/scene/main_a3.jpg", {208, 234, 68, 36}, chainOff && room.is(Flag::item_nankinjou));

    room.zoom("light_box", {124, 104, 52, 50}, Scene::main_a_light);
    room.zoom("wall_box", {305, 102, 56, 56}, Scene::main_a_wallbox);
    room.zoom("door", {188, 68, 106, 176}, Scene::main_a_door);
    room.zoom("chain_padlock", {238, 228, 56, 42}, Scene::main_a_jou, chainOff);
    room.zoom("wooden_box", {34, 192, 130, 76}, Scene::main_a_woodbox);

    room.mayLeadTo(Scene::main_d);
    room.mayLeadTo(Scene::main_b);
    room.up(Scene::main_a_ue);
    room.arrow(ArrowName::left, [=] { room.go(Scene::main_d, steps::stride); });
    room.arrow(ArrowName::right, [=] { room.go(Scene::main_b, {Se::footstep_sound, Se::footstep_sound3}); });
}

} // namespace tesk::rooms
