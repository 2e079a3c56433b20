// The shaft's wall from the upper landing. Nothing leads here.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void ue_c_wall(const Room& room)
{
    room.background("img/scene/ue_c_wall.jpg");
    room.hotspot("look_down", {0, 200, 480, 90}).goesTo(Scene::ue_c_wall_sita);
    room.back(Scene::ue_c);
}

} // namespace tesk::rooms
