// Wall C: the elevator's door between the bolted picture and the fuse box, and the drain in the corner.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_c(const Room& room)
{
    // True while the elevator flag is 0; any other value leaves the cabin's picture out.
    const Condition cabinHere = room.is(Flag::elevator, 0);
    // Takes both the cabin's absence and a crank handle flag of exactly 2, so this picture and the
    // cabin's exclude each other.
    const Condition nicheInSight = !cabinHere && room.is(Flag::main_c_crank_handle, 2);
    const Condition viceOpen = room.is(Flag::vise_mawasu);
    const Condition tipInVice = room.is(Flag::vise_driver_saki);
    // Reset at each arrival on this wall, whatever an earlier visit left in it.
    room.set(Flag::picture_open_close, 0);

    room.background("img/scene/main_c.jpg");
    room.lamp("img/scene/main_c1.png", {57.5, 0, 81.5, 104.5}, Flag::light_switch4);
    room.lamp("img/scene/main_c2.png", {340.5, 0, 86, 106.5}, Flag::light_switch9);
    room.overlay("img/scene/main_c3.jpg", {189.5, 65.5, 99.5, 87.5}, cabinHere);
    room.overlay("img/scene/main_c4.jpg", {195.5, 72.5, 89.5, 75}, nicheInSight);
    room.overlay("img/scene/main_c5.jpg", {359.5, 101, 51, 61}, room.is(Flag::husebox_on));
    room.overlay("img/scene/main_c7.jpg", {21, 138, 60.5, 38}, viceOpen);
    // Needs the tip as well as the open vice; the next overlay is its counterpart for the closed
    // vice.
    room.overlay("img/scene/main_c8.jpg", {62, 146, 21.5, 26.5}, viceOpen && tipInVice);
    room.overlay("img/scene/main_c6.jpg", {62, 147, 20.5, 21}, !viceOpen && tipInVice);
    // Lies within the area of main_c4.jpg, so it shares that picture's condition and adds the
    // lever's.
    room.overlay("img/scene/main_c9.jpg", {224, 106, 33, 39}, nicheInSight && room.is(Flag::ue_c_lever));

    room.zoom("drain", {50, 200, 100, 70}, Scene::main_c_haisuikou);
    room.zoom("elevator", {160, 60, 150, 190}, Scene::main_c_ev);
    room.zoom("fuse_box", {340, 90, 80, 90}, Scene::main_c_husebox);
    room.zoom("picture", {55, 90, 90, 90}, Scene::main_c_picture);
    room.up(Scene::main_c_ue);
    room.turns(Scene::main_b, Scene::main_d, steps::stride);
}

} // namespace tesk::rooms
