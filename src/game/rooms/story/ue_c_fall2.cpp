// After the fall, facing the shaft's panel.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void ue_c_fall2(const Room& room)
{
    room.background("img/scene/ue_c_fall2.jpg");
    // Each screw head is drawn only while its flag is unset, so a screw turned out at the panel is
    // missing here too; ue_c_fall3 tests the same two flags.
    room.overlay("img/scene/minus_coin.png", centred({292, 103}, 13, 13), !room.is(Flag::ev_naka_screw1));
    room.overlay("img/scene/minus_coin.png", centred({292, 141}, 13, 13), !room.is(Flag::ev_naka_screw2));

    room.zoom("panel", {250, 70, 90, 100}, Scene::ue_c_fall2_hole);
    room.up(Scene::ue_c_fall3);
    room.arrow(ArrowName::reverseL, [=] { room.go(Scene::ue_c_fall1, steps::turn); });
}

} // namespace tesk::rooms
