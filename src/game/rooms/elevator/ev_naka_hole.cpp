// The shaft's panel, reached from the stuck cabin.
#include "game/rooms/elevator/shaft_panel.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void ev_naka_hole(const Room& room)
{
    buildShaftPanel(room, Reached::fromCabin);
    room.back(Scene::ev_naka);
}

} // namespace tesk::rooms
