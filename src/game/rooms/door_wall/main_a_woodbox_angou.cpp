// The clue beside the wooden box: count what the painting shows.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_a_woodbox_angou(const Room& room)
{
    room.background("img/scene/main_a_woodbox_angou.jpg");
    room.back(Scene::main_a_woodbox);
}

} // namespace tesk::rooms
