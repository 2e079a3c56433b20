// The carving through the binoculars: a reader asleep over a book.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void ue_a_wall(const Room& room)
{
    room.background("img/scene/ue_a_wall.jpg");
    room.back(Scene::ue_a, steps::silent);
}

} // namespace tesk::rooms
