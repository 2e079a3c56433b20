// The elevator's door in the main room. It opens on the cabin or, with the cabin away, on the shaft.
#include "game/rooms/elevator/cabin.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

// The crank, tube, shutter, book, chain and padlock each have two pictures, one for the open door
// and one for the view through its window. Each overlay joins a state of the door to a state of
// the shaft, and the conditions follow the flags, so moving the door swaps one set for the other
// with no rebuilding.
void main_c_ev(const Room& room)
{
    const Condition cabinHere = room.is(Flag::elevator, atBottom);
    // The zooms to these two scenes need inShaft, so a player who returns from either had left the
    // door open.
    const LandingDoor door(room,
                           room.cameFrom(Scene::main_c_ev_wall) || room.cameFrom(Scene::main_c_ev_hole));
    // At most one of the two holds. With the cabin here both are false, and no picture of the
    // shaft shows.
    const Condition inShaft = door.open && !cabinHere, throughWindow = !door.open && !cabinHere;

    // The flag counts stages: 0 with no crank, 1 once it is in the socket, 2 once it has been
    // turned. So crankIn holds at 1 and 2, but shutterUp only at 2.
    const Condition crankIn = !room.is(Flag::main_c_crank_handle, 0);
    const Condition tube = room.notTaken(Item::tube1);
    const Condition shutterUp = room.is(Flag::main_c_crank_handle, 2);
    const Condition book = shutterUp && room.notTaken(Item::book);
    const Condition chain = shutterUp && room.is(Flag::ue_c_lever);
    // Hoisting the box puts ue_c_lever back to 0 while nankinjou_tukeru stays set, so the padlock
    // has to hang on chain and not on its own flag alone.
    const Condition padlock = chain && room.is(Flag::nankinjou_tukeru);

    room.background("img/scene/main_c_ev.jpg");
    room.overlay("img/scene/main_c_ev1.jpg", {148, 7, 179, 149.5}, cabinHere);
    door.reveals("img/scene/main_c_ev2.jpg", {139, 0, 341, 320}, !cabinHere);
    door.reveals("img/scene/main_c_ev3.jpg", {138.5, 0, 341.5, 320}, cabinHere);
    room.overlay("img/scene/main_c_ev4.jpg", {277.5, 99.5, 17, 27.5}, inShaft && crankIn);
    room.overlay("img/scene/main_c_ev5.jpg", {282.5, 81.5, 15, 20}, inShaft && tube);
    room.overlay("img/scene/main_c_ev8.jpg", {203, 32, 71, 113}, inShaft && shutterUp);
    room.overlay("img/scene/main_c_ev9.jpg", {222, 112.5, 35.5, 22}, inShaft && book);
    room.overlay("img/scene/main_c_ev6.jpg", {221.5, 80.5, 39.5, 56.5}, inShaft && chain);
    room.overlay("img/scene/main_c_ev7.jpg", {223, 108.5, 34.5, 30}, inShaft && padlock);
    room.overlay("img/scene/main_c_ev13.jpg", {195.5, 28, 79, 118}, throughWindow && shutterUp);
    room.overlay("img/scene/main_c_ev11.jpg", {276, 101, 21.5, 40}, throughWindow && crankIn);
    room.overlay("img/scene/main_c_ev12.jpg", {284, 84, 17.5, 17}, throughWindow && tube);
    room.overlay("img/scene/main_c_ev10.jpg", {215, 107, 51.5, 28}, throughWindow && book);
    room.overlay("img/scene/main_c_ev14.jpg", {228, 76.5, 29, 58}, throughWindow && chain);
    room.overlay("img/scene/main_c_ev15.jpg", {224.5, 108, 33, 29}, throughWindow && padlock);

    door.addDoorway("cabin", {160, 0, 150, 220}, cabinHere, Scene::ev_sita, steps::turn);
    room.zoom("hole", {210, 200, 100, 70}, Scene::main_c_ev_hole, inShaft);
    room.zoom("back_wall", {180, 60, 120, 100}, Scene::main_c_ev_wall, inShaft);
    room.zoom("picture", {0, 50, 50, 140}, Scene::main_c_picture);
    door.addHandles({140, 10, 190, 320}, {310, 0, 100, 320}, [=] {
        if (inShaft)
            room.set(Flag::main_c_ev_wall);
    });
    room.back(Scene::main_c);

    if (room.cameFrom(Scene::ev_sita))
        door.closeBehindPlayer(500ms);
}

} // namespace tesk::rooms
