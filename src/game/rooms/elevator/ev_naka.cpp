// The cabin stuck on the iron bar between the floors, facing the panel in the shaft's wall.
#include "game/rooms/elevator/cabin.h"
#include "game/rooms/elevator/ride.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void ev_naka(const Room& room)
{
    room.set(Flag::ev_naka);
    if (room.cameFrom(Scene::ev_ue))
        room.set(Flag::elevator, halfWay);

    cabin::addShaftWall(room, 0);
    room.mayLeadTo(Scene::ev_ue);
    cabin::build(room);
    room.zoom("panel", {240, 80, 80, 100}, Scene::ev_naka_hole);
    room.hotspot("lever", {80, 80, 80, 90}).does([=] { startRide(room, Ride::upFromHalfWay); });
}

} // namespace tesk::rooms
