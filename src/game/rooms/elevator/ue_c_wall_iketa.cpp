// The chain hoist. Its lever lowers the chain to the niche, and brings up the box with the second page.
#include "game/rooms/remote_lock.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

namespace {

// Used both for the tween's ends and for the chain's place on entry, so a return to the scene
// finds it where the lever left it.
constexpr double chainRaisedY = -420, chainLoweredY = 700;

void pullLever(const Room& room, Node chain)
{
    // Read before the flip below, which would reverse the answer. A lever at 1 means the chain is
    // down and this pull raises it.
    const bool raising = room.get(Flag::ue_c_lever) == 1;
    room.play(Se::lever_sound2);
    room.beginCutScene();
    room.flip(Flag::ue_c_lever);
    room.play(Se::chain_sound2, 700ms, 3);
    room.tween(chain, {.y = raising ? chainRaisedY : chainLoweredY,
                       .delay = 700ms,
                       .time = 6350ms,
                       .easing = ease::inOutSine});
    room.play(Se::chain_sound, 1000ms, 1);
    // No test for the direction is needed. With the padlock on, the lever responds only while the
    // chain is down, so this pull must be the one that brings up the box.
    if (room.is(Flag::nankinjou_tukeru)) {
        room.set(Flag::wallbox_to_nikai);
        room.play(Se::elevator_stop_sound, 6500ms);
    }
    // The chain's delay and time together, 700 + 6350 ms.
    room.endCutScene(7050ms);
}

} // namespace

void ue_c_wall_iketa(const Room& room)
{
    const SharedObjects& shared = room.shared();
    const Condition lowered = room.is(Flag::ue_c_lever);
    const Condition hooked = room.is(Flag::nankinjou_tukeru);
    // Once true it stays true in this scene, because it switches off the lever that could undo it.
    // With the padlock on and the lever at 1, a pull sets the lever to 0, and the box is up for
    // good.
    const Condition hoisted = hooked && !lowered;
    const RemoteLock lock(room, "011100??"); // the plate's last sign is gouged out
    const Toggle pressed;
    room.set(Flag::ue_c_wall_iketa);

    room.background("img/scene/ue_c_wall_iketa.jpg");
    room.overlay("img/scene/ue_c_wall_iketa3.jpg", {348.5, 35.5, 78, 237.5}, always,
                 {lowered, {0ms, 350ms}, {0ms, 350ms}});
    // Which chain to draw is settled on entry, since the padlock is hooked on in another scene.
    // pullLever moves this same node.
    const Node chain =
        room.overlay(hooked ? shared.chain2 : shared.chain1).setY(lowered ? chainLoweredY : chainRaisedY);
    room.overlay(shared.ue_c_wallbox_tyotto, pressed);
    room.overlay(shared.ue_c_wallbox_open, always, lock.whileOpen(200ms));
    room.overlay(shared.ue_c_item_page2, room.notTaken(Item::page2), lock.whileOpen(200ms));
    room.overlay(shared.ue_c_switch_osu, always, lock.flash());
    room.overlay(shared.ue_c_light_green, always, lock.lamp());
    room.overlay(shared.ue_c_wall_iketa_back1);
    room.overlay(shared.ue_c_wall_iketa_back2);

    // The door rattles only while the lock holds; the plate below goes dead under the same
    // condition once it is unlocked.
    room.hotspot("box_door", {175, 95, 130, 120}, hoisted && !lock.unlocked)
        .jiggles(pressed, {Se::metaldoor_tyotto_sound});
    lock.addSwitch({270, 120, 70, 70}, hoisted);
    lock.addCloser({160, 200, 155, 90});
    room.hotspot("lever", {355, 30, 90, 210}, !hoisted).does([=] { pullLever(room, chain); });
    room.hotspot("plate", {157, 165, 80, 70}, hoisted && !lock.unlocked).goesTo(Scene::ue_c_wall_iketa_plate);
    room.pickUp("page", {190, 160, 100, 60}, Item::page2, lock.open, {330, 220});
    room.back(Scene::ue_c);
}

} // namespace tesk::rooms
