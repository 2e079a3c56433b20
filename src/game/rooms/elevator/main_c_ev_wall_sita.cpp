// The niche: the book, the coin, and a bolted plate before a wall box that the padlock hooks to the chain.
#include "game/rooms/fasteners.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_c_ev_wall_sita(const Room& room)
{
    const Condition chainDown = room.is(Flag::ue_c_lever);
    const Condition hooked = room.is(Flag::nankinjou_tukeru);
    const Condition plateOn = room.notTaken(Item::iron_plate);
    const std::vector<Fastener> bolts{
        {"bolt1",
         Flag::rokkaku_1,
         "img/scene/main_c_ev_wall_sita3.jpg",
         {99.5, 0, 70.5, 70.5},
         {100, 0, 70, 70}},
        {"bolt2",
         Flag::rokkaku_2,
         "img/scene/main_c_ev_wall_sita4.jpg",
         {316.5, 0, 66, 66},
         {310, 0, 70, 70}},
        {"bolt3",
         Flag::rokkaku_3,
         "img/scene/main_c_ev_wall_sita5.jpg",
         {67, 154, 70, 70},
         {65, 160, 70, 70}},
        {"bolt4",
         Flag::rokkaku_4,
         "img/scene/main_c_ev_wall_sita6.jpg",
         {338.5, 148, 86.5, 86.5},
         {346, 160, 70, 70}},
    };
    // Checked once on entry, as the lever that lowers the chain is in another scene.
    if (chainDown)
        room.set(Flag::main_c_ev_wall_sita_chain);

    room.background("img/scene/main_c_ev_wall_sita.jpg");
    // The box leaves the niche when the hoist brings it up: pullLever in ue_c_wall_iketa.cpp then
    // sets wallbox_to_nikai and returns ue_c_lever to 0, which makes both halves of this condition
    // false.
    room.overlay("img/scene/main_c_ev_wall_sita9.jpg", {103, 19.5, 285.5, 193},
                 chainDown || !room.is(Flag::wallbox_to_nikai));
    room.overlay("img/scene/main_c_ev_wall_sita8.jpg", {168, 0, 139.5, 100}, chainDown);
    room.overlay("img/scene/main_c_ev_wall_sita7.jpg", {174, 0, 134.5, 123}, chainDown && hooked);
    // Added after the box and the chain, which it covers until it is taken.
    room.overlay("img/scene/main_c_ev_wall_sita2.jpg", {59.5, 0, 369, 225.5}, plateOn);

    const auto hookOn = [=] {
        room.play({Se::crank_handle_sound6, Se::driver_gattai_sound});
        room.hideComment();
        room.set(Flag::nankinjou_tukeru);
        room.takeAway(Item::nankinjou);
    };
    // Works only with the plate off and the padlock not yet hooked. The padlock goes on only if it
    // is selected while the chain is down; otherwise the tap gives the text, so a padlock tried
    // too early is not lost.
    room.hotspot("ring", {170, 60, 140, 100}, !plateOn && !hooked)
        .when(chainDown && room.selected(Item::nankinjou), hookOn)
        .says("text14");
    // Comes after the plate's picture because the bolt heads sit on it. No last-bolt action is
    // passed, since the plate's own pick-up below tests the flags.
    addBolts(room, Item::nankin, Se::hinge_sound, bolts);

    room.overlay("img/scene/main_c_ev_wall_sita10.png", {68, 105, 30, 30}, room.notTaken(Item::coin));
    room.overlay("img/scene/main_c_ev_wall_sita1.jpg", {161, 28, 163, 162.5}, room.notTaken(Item::book));
    // allSet takes a first flag and a count, here rokkaku_1 to rokkaku_4, so those four must stay
    // neighbours in the enum. By the time the plate can be taken, all four bolt areas have
    // switched themselves off.
    room.pickUp("plate", {65, -15, 350, 230}, Item::iron_plate, room.allSet(Flag::rokkaku_1, 4), {390, 260});
    room.pickUp("book", {155, 35, 170, 170}, Item::book);
    room.pickUp("coin", {46, 84, 70, 70}, Item::coin, always, {180, 180});
    room.back(Scene::main_c_ev_wall);
}

} // namespace tesk::rooms
