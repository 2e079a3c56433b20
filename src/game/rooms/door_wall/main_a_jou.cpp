// The unlocked door chain, with its padlock to take.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_a_jou(const Room& room)
{
    room.background("img/scene/main_a_jou.jpg");
    room.overlay("img/scene/main_a_jou1.jpg", {170, 60, 210, 190}, room.notTaken(Item::nankinjou));

    room.pickUp("padlock", {205, 90, 140, 130}, Item::nankinjou);
    room.mayLeadTo(Scene::_main);
    room.arrow(ArrowName::bottom, [=] {
        room.set(Flag::door_open_close, 0);
        room.go(Scene::_main, steps::zoom);
    });
}

} // namespace tesk::rooms
