// The plate on the upper box, in chess pieces.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void ue_a_wallbox_plate(const Room& room)
{
    room.background("img/scene/ue_a_wallbox_plate.jpg");
    room.back(Scene::ue_a_wallbox, steps::silent);
}

} // namespace tesk::rooms
