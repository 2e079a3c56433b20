// The cabinet: the knife on top, and the locked drawer with the remote control.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_b_left(const Room& room)
{
    // Local to the visit, so the drawer is shut on each arrival, even once it is unlocked.
    const Toggle open;

    room.background("img/scene/main_b_left.jpg");
    room.overlay("img/scene/main_b_left2.jpg", {154, 154.5, 247.5, 165.5}, open);
    room.overlay("img/scene/main_b_left3.jpg", {219.5, 185, 84, 59.5}, open && room.notTaken(Item::rimokon));
    room.overlay("img/scene/main_b_left4.jpg", {262, 90.5, 71.5, 39.5}, !room.is(Flag::main_d_knife_memo));

    const auto slide = [=] {
        // The sound is chosen before the flip, while open still tells the old state.
        room.play(open ? Se::desk_close : Se::desk_open);
        open.flip();
    };
    room.hotspot("knife", {230, 10, 120, 130}).goesTo(Scene::main_b_knife, steps::turn);
    // Once the dial is solved the first reaction wins and the drawer slides; until then the touch
    // falls through to the dial.
    room.hotspot("drawer", turned({190, 140, 160, 80}, 10), !open)
        .when(room.is(Flag::main_b_left_key), slide)
        .goesTo(Scene::main_b_left_key);
    room.hotspot("close", turned({185, 150, 160, 140}, 15), open).does(slide);
    room.pickUp("remote", {195, 165, 130, 90}, Item::rimokon, open, {340, 220});
    room.back(Scene::main_b);
}

} // namespace tesk::rooms
