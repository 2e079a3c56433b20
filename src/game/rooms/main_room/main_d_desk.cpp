// The desk, with the code picture on it and two drawers under it.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_d_desk(const Room& room)
{
    room.background("img/scene/main_d_desk.jpg");
    room.overlay("img/scene/main_d_desk1.jpg", {328, 199, 36, 36}, room.is(Flag::main_d_desk_totte));

    room.zoom("code", {30, 90, 140, 100}, Scene::main_d_desk_angou);
    room.zoom("drawers", {270, 140, 150, 110}, Scene::main_d_desk_drawer);
    room.back(Scene::main_d);
}

} // namespace tesk::rooms
