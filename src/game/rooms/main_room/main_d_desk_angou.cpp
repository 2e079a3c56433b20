// The code picture: which switches of the remote control each suit stands for.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_d_desk_angou(const Room& room)
{
    room.background("img/scene/main_d_desk_angou.jpg");
    room.back(Scene::main_d_desk);
}

} // namespace tesk::rooms
