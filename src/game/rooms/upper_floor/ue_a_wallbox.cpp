// The upper floor's remote-locked box, with the tube box inside and the hook glinting on top.
#include "game/rooms/remote_lock.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

namespace {

// Plays the shared sprite again and again over the hook. The sprite is borrowed, so Visit::leave
// hides it and puts back its position and scale.
void sparkleWhile(const Room& room, Condition hookThere)
{
    // Set by the first glint, so the sprite stays hidden until it has something to play.
    const Toggle begun;
    const Node sparkle = room.showWhile(room.borrow(room.shared().spriteObj), hookThere && begun, {}, 0.6);
    const Action glint = [=] {
        begun.set();
        sparkle.play();
    };
    // The task goes into the shared handler slot because the hook's handler, in another function,
    // has to cancel it.
    room.repeat(400ms, 2000ms, glint, room.shared().spriteEventTimerHandler);
}

} // namespace

void ue_a_wallbox(const Room& room)
{
    SharedObjects& shared = room.shared();
    const Condition hookThere = room.notTaken(Item::hari);
    const RemoteLock lock(room, "10000010");
    const Toggle pressed;

    room.background("img/scene/ue_a_wallbox5.jpg");
    room.emitter(shared.snow2, 0, SharedObjects::snowAlpha);
    room.overlay(shared.ue_a_wallbox);
    room.overlay(shared.ue_a_wallbox_tyotto, pressed);
    room.overlay(shared.ue_a_wallbox_open, always, lock.whileOpen(100ms));
    room.overlay(shared.ue_a_wallbox_item_tubebox, room.notTaken(Item::tubebox), lock.whileOpen(100ms));
    room.overlay(shared.ue_a_wallbox_switch_osu, always, lock.flash());
    room.overlay(shared.ue_a_wallbox_light_green, always, lock.lamp());
    room.overlay(shared.ue_a_wallbox_item_hari, hookThere);
    // Tested once, on entry: with the hook already taken, neither the sprite nor the timer is
    // needed.
    if (hookThere)
        sparkleWhile(room, hookThere);

    room.hotspot("box_door", {135, 80, 170, 150}, !lock.unlocked)
        .jiggles(pressed, {Se::metaldoor_tyotto_sound});
    room.hotspot("plate", {140, 173, 80, 60}, !lock.unlocked).goesTo(Scene::ue_a_wallbox_plate);
    lock.addCloser(turned({100, 200, 230, 90}, 9));
    lock.addSwitch({270, 140, 80, 80});
    room.pickUp("tube_box", {180, 115, 120, 90}, Item::tubebox, lock.open);
    // Taking the hook stops the repeat first, since glint itself does not check hookThere and
    // would go on playing a hidden sprite.
    room.hotspot("hook", {240, 20, 80, 80}, hookThere).does([=, &shared] {
        shared.spriteEventTimerHandler.cancel();
        room.give(Item::hari, {.size = {200, 200}});
    });
    room.back(Scene::ue_a);
}

} // namespace tesk::rooms
