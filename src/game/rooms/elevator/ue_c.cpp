// Upper wall C, the elevator's landing. Its door opens on the cabin, on the chain hoist or on the drop.
#include "game/rooms/elevator/cabin.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void ue_c(const Room& room)
{
    // These four scenes lie beyond the door, so a return from one of them finds it open.
    const LandingDoor door(room, room.cameFrom(Scene::ue_c_hole) || room.cameFrom(Scene::ue_c_wall_iketa) ||
                                     room.cameFrom(Scene::ue_c_wall_sita) || room.cameFrom(Scene::ue_c_wall));
    // One flag holds the cabin's place, so at most one of cabinHere, stuck and drop is true. Areas
    // that share a rectangle below, such as the shaft and the hoist, therefore never compete for a
    // tap.
    const Condition cabinHere = room.is(Flag::elevator, atTop);
    const Condition stuck = room.is(Flag::elevator, halfWay);
    const Condition drop = room.is(Flag::elevator, atBottom);
    const Condition boxUp = stuck && room.is(Flag::wallbox_to_nikai);
    // Hoisting sets wallbox_to_nikai, and from then on boxUp takes the place of chainDown. The two
    // exclude each other, so the chain is never drawn together with the raised box.
    const Condition chainDown = stuck && room.is(Flag::ue_c_lever) && !boxUp;

    room.background("img/scene/ue_c.jpg");
    room.overlay("img/scene/ue_c3.jpg", {167.5, 0, 146.5, 121.5}, cabinHere);
    door.reveals("img/scene/ue_c2.jpg", {155.5, 0, 324.5, 320}, cabinHere);
    door.reveals("img/scene/ue_c1.jpg", {148, 0, 332, 320}, !cabinHere);
    room.overlay("img/scene/ue_c6.png", {150.5, 139, 174.5, 128}, door.open && stuck);
    room.overlay("img/scene/ue_c5.jpg", {183.5, 197.5, 26, 25},
                 door.open && cabinHere && room.notTaken(Item::driver_saki));
    room.overlay("img/scene/ue_c4.jpg", {176, 180, 41.5, 52},
                 door.open && cabinHere && room.is(Flag::ue_c_hole));
    // Chain and box each have one picture for the open door and one for the closed door, and
    // door.open chooses between them.
    room.overlay("img/scene/ue_c7.jpg", {235.5, 63, 41, 54.5}, chainDown && door.open);
    room.overlay("img/scene/ue_c8.jpg", {235, 64.5, 41.5, 53}, chainDown && !door.open);
    room.overlay("img/scene/ue_c9.jpg", {201.5, 60.5, 81.5, 65}, boxUp && door.open);
    room.overlay("img/scene/ue_c10.jpg", {198, 56.5, 84, 70.5}, boxUp && !door.open);

    door.addDoorway("cabin", {170, 10, 120, 170}, cabinHere, Scene::ev_ue, steps::turn);
    room.zoom("hole", {160, 170, 70, 70}, Scene::ue_c_hole, door.open && cabinHere);
    room.hotspot("shaft", {170, 30, 120, 120}, door.open && drop).says("text10");
    // Starts at y 150, just where the shaft's area ends (30 + 120), so with the cabin at the
    // bottom the upper part gives a text and the lower part looks down.
    room.zoom("look_down", {170, 150, 120, 120}, Scene::ue_c_wall_sita, door.open && drop);
    const Hotspot hoist = room.hotspot("hoist", {170, 30, 120, 120}, door.open && stuck)
                              .goesTo(Scene::ue_c_wall_iketa, steps::turn);
    // The hoist must be created before this call, because the callback captures it.
    door.addHandles({150, 0, 180, 320}, {290, 0, 100, 320}, [=] { hoist.setTop(60); });
    room.turns(Scene::ue_b, Scene::ue_d);

    if (room.cameFrom(Scene::ev_ue))
        door.closeBehindPlayer(500ms);
}

} // namespace tesk::rooms
