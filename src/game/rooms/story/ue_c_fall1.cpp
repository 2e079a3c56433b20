// Where the jump ends: in the half-dark of the shaft.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void ue_c_fall1(const Room& room)
{
    room.background("img/scene/ue_c_fall1.jpg");
    room.mayLeadTo(Scene::ue_c_fall2);
    room.arrow(ArrowName::reverseL, [=] { room.go(Scene::ue_c_fall2, steps::turn); });

    if (room.cameFrom(Scene::ue_c_wall_sita)) {
        room.hideArrows();
        room.slideBarsBack();
        room.fadeTo(room.shared().black_back, 0, {500ms, 500ms});
        room.coverFor(1000ms, [=] { room.showButtons(true); });
    }
}

} // namespace tesk::rooms
