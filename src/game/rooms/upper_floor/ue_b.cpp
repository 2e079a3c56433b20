// Upper wall B: the metal box on the floor, and the screwed box on the wall.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void ue_b(const Room& room)
{
    room.background("img/scene/ue_b.jpg");
    room.overlay("img/scene/ue_b1.jpg", {179, 212, 44, 44}, room.notTaken(Item::can));

    room.zoom("metal_box", {160, 190, 120, 80}, Scene::ue_b_box);
    room.zoom("screwed_box", {284, 70, 70, 100}, Scene::ue_c_box);
    room.turns(Scene::ue_a, Scene::ue_c);
}

} // namespace tesk::rooms
