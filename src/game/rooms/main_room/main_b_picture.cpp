// The painting, whose moon, stars and firs open the wooden box.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_b_picture(const Room& room)
{
    room.background("img/scene/main_b_picture.jpg");
    room.back(Scene::main_b);
}

} // namespace tesk::rooms
