// The plaque through the binoculars: the clue to the drawer lock.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_a_ue_wall(const Room& room)
{
    room.set(Flag::main_a_ue_wall);
    room.background("img/scene/main_a_ue_wall.jpg");
    room.back(Scene::main_a_ue, steps::silent);
}

} // namespace tesk::rooms
