// Wall D: the ladder, the desk, the stove, and the corner with the wooden box.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

// The wall keeps no state of its own. Its pictures follow flags that close-ups such as the desk,
// the stove and the fuse box set, so a change made there shows here on return.
void main_d(const Room& room)
{
    room.background("img/scene/main_d.jpg");
    room.lamp("img/scene/main_d1.png", {0, 0, 67.5, 127.5}, Flag::light_switch9);
    room.lamp("img/scene/main_d2.png", {76, 0, 121, 121}, Flag::light_switch8);
    room.lamp("img/scene/main_d3.png", {276.5, 0, 129.5, 129.5}, Flag::light_switch7);
    room.lamp("img/scene/main_d4.png", {404, 0, 76, 139.5}, Flag::light_switch6);
    room.overlay("img/scene/main_d5.jpg", {246, 174.5, 24, 24}, room.is(Flag::main_d_desk_totte));
    // main_d_stove_can is 0 for no can, 1 for a cold one and 2 for a hot one. The can shows for 1
    // and 2, its steam only for 2.
    room.overlay("img/scene/main_d6.jpg", {338.5, 146.5, 39.5, 36}, !room.is(Flag::main_d_stove_can, 0));
    room.overlay("img/scene/main_d7.png", {0, 97, 38, 65.5}, room.is(Flag::husebox_on));
    room.emitter(room.shared().steam4, 153, 1, room.is(Flag::main_d_stove_can, 2),
                 SharedObjects::steamParkedY);

    room.zoom("ladder", {50, 0, 80, 220}, Scene::main_d_hasigo);
    room.zoom("desk", {140, 120, 160, 140}, Scene::main_d_desk);
    room.zoom("stove", {310, 90, 90, 170}, Scene::main_d_stove);
    // Not a plain zoom, because the flag must be set before the move. The target is hidden inside
    // the action, so mayLeadTo has to name it.
    room.hotspot("wooden_box", {410, 190, 70, 80}).does([=] {
        room.set(Flag::main_a_wallbox_back);
        room.go(Scene::main_a_woodbox, steps::zoom);
    });
    room.mayLeadTo(Scene::main_a_woodbox);
    room.turns(Scene::main_c, Scene::_main);
}

} // namespace tesk::rooms
