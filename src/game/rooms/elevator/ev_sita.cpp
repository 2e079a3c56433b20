// The cabin at the bottom. Its landing door opens on the main room, with the exit door across it.
#include "game/rooms/elevator/cabin.h"
#include "game/rooms/elevator/ride.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void ev_sita(const Room& room)
{
    const Condition chainOff = room.is(Flag::main_a_door_key);
    const Condition barDown = room.is(Flag::door_drop_padlock, 2);
    const LandingDoor door(room);
    room.shared().spriteEventTimerHandler.cancel();

    room.overlay("img/scene/ev_sita3.jpg", cabin::outside);
    door.reveals("img/scene/ev_sita4.jpg", cabin::outside);
    // With the bar off, only the chain holds the exit door: it stands off its post by a line of daylight.
    const Condition heldByTheChain = barDown && !chainOff;
    door.reveals("img/scene/ev_sita5.png", {264.5, 150.5, 37.5, 74}, !chainOff && !barDown);
    door.reveals("img/scene/ev_sita11.png", {216, 98, 80, 152}, heldByTheChain);
    door.reveals("img/scene/ev_sita6.png", {259, 204, 48.5, 41}, !barDown);
    door.reveals("img/scene/ev_sita7.png", {262, 215, 18, 26.5}, room.is(Flag::door_drop_padlock, 0));
    door.reveals("img/scene/ev_sita8.png", {284.5, 211.5, 23.5, 34}, barDown && room.notTaken(Item::ironbar));
    door.reveals("img/scene/ev_sita9.png", {279.5, 231.5, 28, 16}, chainOff && room.is(Flag::item_nankinjou));
    door.reveals("img/scene/ev_sita10.png", {277.5, 222.5, 34.5, 28.5},
                 chainOff && room.notTaken(Item::nankinjou));
    room.overlay("img/scene/ev_sita.png", cabin::outside);

    room.mayLeadTo(Scene::ev_ue);
    cabin::build(room);
    door.addDoorway("doorway", {170, 0, 150, 320}, always, Scene::main_c_ev, steps::stride);
    door.addHandles({170, 10, 150, 320}, {170, 0, 50, 320}, [=] { room.hideComment(); });
    cabin::addLever(room, door.open, [=] { startRide(room, Ride::up); });

    if (room.cameFrom(Scene::main_c_ev))
        door.closeBehindPlayer(550ms);
    if (room.cameFrom(Scene::ev_ue))
        room.set(Flag::elevator, atBottom);
}

} // namespace tesk::rooms
