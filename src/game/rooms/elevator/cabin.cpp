/*
 * Draws the cabin over whatever the scene has already placed outside it, and works the lever. A
 * scene therefore adds its outside pictures, the shaft's wall among them, before calling build().
 * The lever is one shared node that pullLever() and releaseLever() move between two heights. A
 * refused pull uses the same two movements as a real one and then gives the reason.
 */
#include "game/rooms/elevator/cabin.h"

namespace tesk::rooms {

namespace cabin {

namespace {

constexpr double leverUpY = 120, leverDownY = 134;
constexpr Ms pullTime = 250ms;

void refuse(const Room& room, const char* reason)
{
    pullLever(room);
    releaseLever(room, pullTime);
    // The comment waits for the lever to settle: the release starts 250 + 50 ms after the pull and
    // takes 350 ms, which makes 650 ms.
    room.coverFor(650ms, [=] { room.comment(reason); });
}

} // namespace

void build(const Room& room)
{
    const SharedObjects& shared = room.shared();
    room.overlay(shared.elevator_door);
    room.overlay(shared.elevator);
    room.overlay(shared.ev_light, room.is(Flag::husebox_on));
    room.borrow(shared.ev_light2);
    room.overlay(shared.ev_lever);
    room.overlay(shared.item_scope_himo, room.notTaken(Item::scope_himo));

    room.hotspot("binoculars", {360, 20, 100, 160}, room.notTaken(Item::scope_himo)).does([=] {
        room.hideComment();
        room.give(Item::scope_himo);
    });
}

void addShaftWall(const Room& room, double offset)
{
    // The wall and both screws take the same offset, so the panel keeps its shape wherever it is
    // placed. At 0 it faces the doorway, as in ev_naka().
    room.overlay("img/scene/ev_naka.jpg", outside).setY(screenCentre.y + offset);
    room.overlay("img/scene/minus_coin.png", centred({282, 114 + offset}, 13, 13),
                 !room.is(Flag::ev_naka_screw1));
    room.overlay("img/scene/minus_coin.png", centred({282, 144 + offset}, 13, 13),
                 !room.is(Flag::ev_naka_screw2));
}

void addLever(const Room& room, Condition doorOpen, Action ride)
{
    // The power is tested before the door, so with the power off and the door open the player is
    // told of the power.
    room.hotspot("lever", {80, 80, 80, 90})
        .when(!room.is(Flag::husebox_on), [=] { refuse(room, "text5"); })
        .when(doorOpen, [=] { refuse(room, "text6"); })
        .does(ride);
}

void pullLever(const Room& room)
{
    room.play(Se::ev_lever_sound);
    room.tween(room.shared().ev_lever, {.y = leverDownY, .time = pullTime});
}

void releaseLever(const Room& room, Ms delay)
{
    room.play(Se::ev_lever2_sound, delay);
    room.tween(room.shared().ev_lever, {.y = leverUpY, .delay = delay + 50ms, .time = 350ms});
}

} // namespace cabin

} // namespace tesk::rooms
