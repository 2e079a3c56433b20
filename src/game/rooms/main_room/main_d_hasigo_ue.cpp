// The top of the ladder, under the hatch.
#include "game/rooms/main_room/ladder.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_d_hasigo_ue(const Room& room)
{
    room.uncover();
    room.background("img/scene/main_d_hasigo3.jpg");
    room.zoom("hatch", {110, 0, 260, 170}, Scene::main_d_hasigo_ue1);
    room.arrow(
        ArrowName::top, [=] { room.go(Scene::main_d_hasigo_ue1); }, ladder::topArrow);
    room.arrow(ArrowName::bottom, ladder::climbing(room, Scene::anim_hasigo_ue_to_sita));
}

} // namespace tesk::rooms
