// The crank's socket, with the round tube above it. Four turns of the crank raise the shutter.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_c_ev_wall_handle(const Room& room)
{
    constexpr double shutterRaisedY = -280;
    const Condition noCrank = room.is(Flag::main_c_crank_handle, 0);
    const Condition raised = room.is(Flag::main_c_crank_handle, 2);
    const Condition book = room.notTaken(Item::book);
    const Condition plate = !book && room.notTaken(Item::iron_plate);
    // With book and plate gone, the chain and the padlock choose the picture. Chain down without
    // the padlock gives the chain, both give the jou picture, and neither gives the bare box. The
    // fourth case, padlock on and chain up, shows none of them, because the box has then been
    // hoisted away.
    const Condition box = !book && !plate;
    const Condition chainDown = room.is(Flag::ue_c_lever), hooked = room.is(Flag::nankinjou_tukeru);

    room.background("img/scene/main_c_ev_wall_handle.jpg");
    room.overlay("img/scene/main_c_ev_wall_handle_book.jpg", {0, 0, 126, H}, book);
    room.overlay("img/scene/main_c_ev_wall_handle_plate.jpg", {0, 0, 124.5, H}, plate);
    room.overlay("img/scene/main_c_ev_wall_handle_chain.jpg", {0, 0, 127.5, H}, box && chainDown && !hooked);
    room.overlay("img/scene/main_c_ev_wall_handle_jou.jpg", {0, 0, 119.5, H}, box && chainDown && hooked);
    room.overlay("img/scene/main_c_ev_wall_handle_box.jpg", {0, 0, 121.5, H}, box && !chainDown && !hooked);
    room.overlay("img/scene/main_c_ev_wall_handle4.jpg", {240, 18.5, 75, 75}, room.notTaken(Item::tube1));
    // Wider than the niche pictures and added after them, so the lowered shutter hides whichever
    // is showing.
    const Node shutter = room.overlay("img/scene/main_c_ev_wall_handle2.png", {0, 0, 141.5, H})
                             .setY(raised ? shutterRaisedY : 0);
    const Node crank =
        room.overlay("img/scene/main_c_ev_wall_handle1.png", centred({240, 135}, 250, 250), !noCrank);

    room.zoom("niche", {0, 0, 100, 320}, Scene::main_c_ev_wall_sita, raised);
    // This area needs stage 0 and the crank's needs stage 1, so one tap cannot both insert and
    // turn it, and at stage 2 neither responds.
    room.hotspot("socket", {190, 80, 100, 100}, noCrank).with(Item::crank_handle, [=] {
        room.play(Se::crank_handle_sound6);
        room.hideComment();
        room.set(Flag::main_c_crank_handle, 1);
        room.useUp(Item::crank_handle);
    });
    room.hotspot("crank", {125, 30, 220, 220}, room.is(Flag::main_c_crank_handle, 1)).does([=] {
        room.hideComment();
        room.beginCutScene();
        // The new stage counts at once, before anything moves, and opens the way to the niche. The
        // cut scene therefore has to span the movement: the crank stops at 600 + 6000 = 6600 ms,
        // when it ends.
        room.set(Flag::main_c_crank_handle, 2);
        room.play({Se::crank_handle_sound3, Se::crank_handle_sound5}, 500ms);
        room.tween(crank, {.rotation = 4 * 360, .delay = 600ms, .time = 6000ms});
        // Ends at the same height that a later visit starts from, so the shutter does not jump on
        // return.
        room.tween(shutter, {.y = shutterRaisedY, .delay = 800ms, .time = 6000ms, .easing = ease::inOutQuad});
        room.endCutScene(6600ms);
    });
    room.pickUp("tube", {235, 20, 70, 70}, Item::tube1);
    room.back(Scene::main_c_ev_wall);
}

} // namespace tesk::rooms
