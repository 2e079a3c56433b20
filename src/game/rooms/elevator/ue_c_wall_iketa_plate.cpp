// The plate of the hoisted box, hanging upside down.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void ue_c_wall_iketa_plate(const Room& room)
{
    room.background("img/scene/ue_c_wall_iketa_plate.jpg");
    room.back(Scene::ue_c_wall_iketa, steps::silent);
}

} // namespace tesk::rooms
