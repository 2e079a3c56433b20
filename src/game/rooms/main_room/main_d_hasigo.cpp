// The foot of the ladder.
#include "game/rooms/main_room/ladder.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

// The ladder and the top arrow share one climbing action. The cover is lifted first, since a scene
// that moves here may have left it on.
void main_d_hasigo(const Room& room)
{
    const Action climb = ladder::climbing(room, Scene::anim_hasigo_sita_to_ue);
    room.uncover();
    room.background("img/scene/main_d_hasigo.jpg");
    room.hotspot("ladder", {120, 0, 230, 260}).does(climb);
    room.mayLeadTo(Scene::anim_hasigo_sita_to_ue);
    room.arrow(ArrowName::top, climb, ladder::topArrow);
    room.back(Scene::main_d);
}

} // namespace tesk::rooms
