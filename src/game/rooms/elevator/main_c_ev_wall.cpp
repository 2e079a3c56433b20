// The shaft's back wall: a shutter over a niche, and the crank's socket beside it.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_c_ev_wall(const Room& room)
{
    constexpr Ms rattleTime = 350ms;
    const Condition raised = room.is(Flag::main_c_crank_handle, 2);
    const Condition book = room.notTaken(Item::book);
    // Book, plate and chain lie one behind the other, so each waits until those before it are
    // taken. At most one of the three is true: with the book still there, plate and chain are
    // false whatever their own flags say.
    const Condition plate = !book && room.notTaken(Item::iron_plate);
    const Condition chain = !book && !plate && room.is(Flag::ue_c_lever);
    const Toggle rattling;

    room.background("img/scene/main_c_ev_wall.jpg");
    room.overlay("img/scene/main_c_ev_wall5.jpg", {145, 174.5, 188, 47}, plate);
    room.overlay("img/scene/main_c_ev_wall6.jpg", {156, 174.5, 167, 52}, plate);
    room.overlay("img/scene/main_c_ev_wall2.jpg", {179, 148.5, 116.5, 80.5}, book);
    room.overlay("img/scene/main_c_ev_wall7.jpg", {194, 60, 101, 141.5}, chain);
    room.overlay("img/scene/main_c_ev_wall8.jpg", {203.5, 146.5, 82.5, 71.5},
                 chain && room.is(Flag::nankinjou_tukeru));
    // Added after the niche's pictures so that it covers them while it is down. Its height is read
    // once, which is enough because the crank is turned in another scene.
    const Node shutter = room.overlay("img/scene/main_c_ev_wall3.png", screenRect).setY(raised ? -157 : 0);
    room.overlay("img/scene/main_c_ev_wall4.jpg", {410, 54.5, 46, 46}, room.notTaken(Item::tube1));
    room.overlay("img/scene/main_c_ev_wall1.jpg", {381.5, 99, 81.5, 117},
                 !room.is(Flag::main_c_crank_handle, 0));

    room.hotspot("socket", {360, 50, 100, 140}).goesTo(Scene::main_c_ev_wall_handle, steps::turn);
    room.hotspot("niche", {130, 140, 220, 100}, raised).goesTo(Scene::main_c_ev_wall_sita, steps::turn);
    // This area overlaps the niche's, but the two have opposite conditions, so a tap can only mean
    // one of them.
    room.hotspot("shutter", {130, 25, 220, 190}, !raised).onPress([=] {
        room.play(Se::ev_ura_door_sound);
        // A second movement would start from the middle of the first, and end there.
        if (rattling)
            return;
        // Set before the tween and cleared after the same rattleTime, so the next movement starts
        // from rest at 0.
        rattling.set();
        room.tween(shutter, {.y = -2, .time = rattleTime, .easing = ease::thereAndBack});
        room.at(rattleTime, [=] { rattling.clear(); });
    });
    room.back(Scene::main_c_ev);
}

} // namespace tesk::rooms
