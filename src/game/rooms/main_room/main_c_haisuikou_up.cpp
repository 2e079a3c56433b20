// Looking down the drain at the handle.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_c_haisuikou_up(const Room& room)
{
    const auto lowerString = [=] {
        room.set(Flag::himo_turusitayo);
        room.go(Scene::main_c_haisuikou);
    };
    room.background("img/scene/main_c_haisuikou_up.jpg");
    room.hotspot("drain", {180, 80, 140, 140}).with(Item::himo_hari, lowerString).says("text4");
    room.back(Scene::main_c_haisuikou, steps::silent);
}

} // namespace tesk::rooms
