// The plate on wall A's box, in suits.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_a_wallbox_plate(const Room& room)
{
    room.background("img/scene/main_a_wallbox_plate.jpg");
    room.back(Scene::main_a_wallbox, steps::silent);
}

} // namespace tesk::rooms
