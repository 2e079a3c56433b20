// The threshold beyond the gap of the door: snow, the square tube, and a block of ice further off.
#include "game/rooms/door_wall/snow_patch.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_a_door_sita(const Room& room)
{
    room.background("img/scene/main_a_door_sita.jpg");
    room.overlay("img/scene/main_a_door_sita2.jpg", {185, 0, 155.5, 190}, room.is(Flag::sita_ice, 2));
    // The can of hot water stands on the block until it is tipped over.
    room.overlay("img/scene/main_a_door_sita3.jpg", {185, 0, 155.5, 190}, room.is(Flag::sita_ice, 1));
    room.overlay("img/scene/main_a_door_sita1.jpg", {175, 172, 75.5, 66}, room.notTaken(Item::tube3));
    room.overlay(room.shared().main_a_door_sita);

    addSnow(room, {140, 130, 230, 125});
    room.pickUp("tube", {175, 172, 76, 66}, Item::tube3);
    room.zoom("ice", {205, 35, 115, 110}, Scene::main_a_door_sita_ice);
    room.back(Scene::main_a_door);
}

} // namespace tesk::rooms
