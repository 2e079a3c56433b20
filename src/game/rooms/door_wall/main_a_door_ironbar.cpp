// The fallen drop bar, hanging from one bolt.
#include "game/rooms/fasteners.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_a_door_ironbar(const Room& room)
{
    const Condition pictureUnbolted = room.allSet(Flag::picture_bolt1, 2);
    const Condition hanging = room.notTaken(Item::ironbar);

    room.background("img/scene/main_a_door_ironbar.jpg");
    room.overlay("img/scene/main_a_door_ironbar2.jpg", {180, 12, 150, 285}, hanging);

    // Askew from its bolt, its free end out to the right.
    room.hotspot("bar", {205, 30, 105, 235}, hanging && room.is(Flag::ironbar_bolt)).does([=] {
        room.give(Item::ironbar, {.size = {330, 220}});
        room.retire(Item::spanner, pictureUnbolted);
    });
    const Fastener bolt{"bolt",
                        Flag::ironbar_bolt,
                        "img/scene/main_a_door_ironbar1.jpg",
                        {200, 22, 84, 84},
                        {205, 25, 70, 70}};
    addBolts(room, Item::spanner, Se::supana_sound, {bolt}, [=] {
        room.retire(Item::spanner, pictureUnbolted);
        room.closePanels();
    });
    room.back(Scene::main_a_door);
}

} // namespace tesk::rooms
