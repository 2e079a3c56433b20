// The shaft's panel, reached after the fall.
#include "game/rooms/elevator/shaft_panel.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void ue_c_fall2_hole(const Room& room)
{
    buildShaftPanel(room, Reached::afterFall);
    room.back(Scene::ue_c_fall2);
}

} // namespace tesk::rooms
