// Upper wall D, with the hatch in the floor.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void ue_d(const Room& room)
{
    room.background("img/scene/ue_d.jpg");
    room.overlay("img/scene/ue_d1.jpg", {166.5, 163.5, 135.5, 110.5}, room.is(Flag::stairs_door_open));

    room.zoom("hatch", {160, 200, 160, 90}, Scene::ue_d_door);
    room.turns(Scene::ue_c, Scene::ue_a);
}

} // namespace tesk::rooms
