// Wall B: the cabinet, the vice, the painting, and the corner with the drain.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_b(const Room& room)
{
    // Conditions rather than plain bools, so they can be combined below and handed on to the
    // overlays.
    const Condition viceOpen = room.is(Flag::vise_mawasu);
    const Condition tipInVice = room.is(Flag::vise_driver_saki);

    room.background("img/scene/main_b.jpg");
    room.lamp("img/scene/main_b1.png", {0, 0, 81, 143.5}, Flag::light_switch1);
    room.lamp("img/scene/main_b2.png", {75.5, 0, 135.5, 135.5}, Flag::light_switch2);
    room.lamp("img/scene/main_b3.png", {270, 0, 146.5, 146.5}, Flag::light_switch3);
    room.lamp("img/scene/main_b4.png", {396.5, 0, 83.5, 152.5}, Flag::light_switch4);
    room.overlay("img/scene/main_b5.jpg", {269.5, 147, 44.5, 18.5}, room.notTaken(Item::newspaper));
    room.overlay("img/scene/main_b8.jpg", {310, 137, 20, 27.5}, viceOpen);
    // This picture and the next show the same tip in open and in closed jaws. At most one of them
    // is visible, and neither is without the tip.
    room.overlay("img/scene/main_b7.jpg", {312.5, 147.5, 14, 16}, tipInVice && viceOpen);
    room.overlay("img/scene/main_b6.jpg", {314, 148.5, 12, 13.5}, tipInVice && !viceOpen);

    room.zoom("cabinet", {95, 120, 110, 90}, Scene::main_b_left);
    room.zoom("vice", {280, 110, 80, 80}, Scene::main_b_vise);
    // Needed by hand, because does() announces no exit, while zoom() does so through goesTo().
    room.mayLeadTo(Scene::main_c_haisuikou);
    room.hotspot("drain", {380, 200, 100, 70}).does([=] {
        // Tells the drain's bottom arrow to lead back to this wall; it leads to main_c when the
        // flag is not set.
        room.set(Flag::main_c_haisuikou_back);
        room.go(Scene::main_c_haisuikou, steps::zoom);
    });
    room.zoom("painting", {200, 65, 80, 70}, Scene::main_b_picture);
    room.turns(Scene::_main, Scene::main_c);
}

} // namespace tesk::rooms
