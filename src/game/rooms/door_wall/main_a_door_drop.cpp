// The drop bar across the exit door. With its padlock off, a tap lets it fall, and the door comes free onto
// its chain.
#include "game/rooms/door_wall/door_chain.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_a_door_drop(const Room& room)
{
    const Condition padlocked = room.is(Flag::door_drop_padlock, 0);
    const Condition barDown = room.is(Flag::door_drop_padlock, 2);
    const Toggle pressed, fellNow, atRest(static_cast<bool>(barDown));

    constexpr Rect sweep{200, 20, 280, 280};
    constexpr Ms settles = 1200ms;
    room.background("img/scene/main_a_door_drop.jpg");
    room.overlay("img/scene/main_a_door_drop5.jpg", {210, 30, 262, 105}, !atRest);
    room.overlay("img/scene/main_a_door_drop2.jpg", {232, 45, 108, 150}, padlocked);
    room.overlay("img/scene/main_a_door_drop1.jpg", {210, 30, 262, 175}, pressed);
    room.overlay("img/scene/main_a_door_drop3.jpg", sweep, !atRest, {barDown, {0ms, 600ms}});
    // From the second frame on the door leans out on its chain, its latch edge off the post.
    room.overlay("img/scene/main_a_door_drop4.jpg", screenRect, !atRest, {barDown, {600ms, 600ms}});
    room.overlay("img/scene/main_a_door_drop6.jpg", screenRect, always, {barDown, {1200ms, 600ms}});
    room.overlay(room.shared().draught, always, {barDown, {600ms, 900ms}}).setY(0);

    const auto letFall = [=] {
        room.hideArrows();
        room.closePanels();
        room.play(Se::drop_sound);
        // As the bar comes to rest, the door is heard settling against its chain.
        room.play(ontoTheChain, settles);
        room.set(Flag::door_drop_padlock, 2);
        fellNow.set();
        room.coverFor(1800ms, [=] { atRest.set(); });
    };
    room.hotspot("bar", {228, 50, 220, 62}, !barDown)
        .when(!padlocked, letFall)
        .jiggles(pressed, {Se::drop_tyotto});
    room.hotspot("padlock", {245, 92, 80, 90}, padlocked).goesTo(Scene::main_a_door_drop_key);
    room.hotspot("door", {0, 0, 350, H}, fellNow).does([=] {
        room.set(Flag::door_drop_ironbar_tottabakari);
        room.go(Scene::main_a_door);
    });
    room.back(Scene::main_a_door);
}

} // namespace tesk::rooms
