// The cabin at the top. Its landing door opens on the attic, with the snowy window across it.
#include "game/rooms/elevator/cabin.h"
#include "game/rooms/elevator/ride.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void ev_ue(const Room& room)
{
    const SharedObjects& shared = room.shared();
    const LandingDoor door(room);
    room.set(Flag::ev_ue);

    room.overlay("img/scene/ev_ue3.jpg", cabin::outside);
    door.reveals("img/scene/ev_ue4.jpg", cabin::outside);
    room.emitter(shared.snow2, 0, SharedObjects::snowAlpha, door.open);
    door.reveals(shared.ev_ue_open);
    // Beyond the threshold the stop block holds the iron bar once it has been put in from the landing.
    door.reveals(shared.ev_ue_bar, room.is(Flag::ue_c_hole));
    room.overlay(shared.ev_ue_back);

    room.mayLeadTo(Scene::ev_sita);
    cabin::build(room);
    door.addDoorway("doorway", {170, 0, 150, 320}, always, Scene::ue_c, steps::stride);
    door.addHandles({170, 0, 150, 320}, {170, 0, 50, 320});
    cabin::addLever(room, door.open,
                    [=] { startRide(room, room.is(Flag::ue_c_hole) ? Ride::stoppedDescent : Ride::down); });

    if (room.cameFrom(Scene::ue_c))
        door.closeBehindPlayer(550ms);
    if (room.cameFrom(Scene::ev_sita) || room.cameFrom(Scene::ev_naka))
        room.set(Flag::elevator, atTop);
}

} // namespace tesk::rooms
