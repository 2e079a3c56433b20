// Upper wall A: the window on the snow, a wall box, and a carving too small to make out.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void ue_a(const Room& room)
{
    room.background("img/scene/ue_a.jpg");
    room.emitter(room.shared().snow, 200, SharedObjects::snowAlpha);
    room.emitter(room.shared().snow2, 150, SharedObjects::snowAlpha);
    room.overlay(room.shared().ue_a);

    room.zoom("wall_box", {130, 190, 130, 80}, Scene::ue_a_wallbox);
    room.hotspot("carving", {60, 90, 90, 70})
        .when(room.selected(Item::scope_himo) || room.selected(Item::scope),
              [=] { room.go(Scene::ue_a_wall); });
    room.mayLeadTo(Scene::ue_a_wall);
    room.turns(Scene::ue_d, Scene::ue_b);
}

} // namespace tesk::rooms
