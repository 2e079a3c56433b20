// The stove. Newspaper and a match light it, and then it turns the can of snow into hot water.
#include "game/hud/emitters.h"
#include "game/rooms/rooms.h"
#include "game/services/fire_loops.h"

namespace tesk::rooms {

namespace {

constexpr Span catching{800ms, 1200ms};
constexpr Ms afterglow = 600ms; // between the last fade of a cut-scene and its end

// Each flame needs the door open and fades in and out with `burning`, up to its own alpha.
void addFlames(const Room& room, Condition doorOpen, Condition burning)
{
    // Called only within this function, so it can capture by reference.
    const auto flame = [&](EmitterKind kind, double rotation, double alpha) {
        const Node node = addEmitter(room.pictures(), room.services().resources, kind).setRotation(rotation);
        room.showWhile(node, doorOpen, {burning, catching}, alpha);
    };
    flame({"particle/danro2.json", "particle/danro2.png", {250, 190}}, 0, 0.3);
    flame({"particle/danro.json", "particle/danro.png", {259, 184}}, 208, 0.15);
    flame({"particle/danro.json", "particle/danro.png", {250, 180}}, -52, 0.15);
}

// Ends the cut-scene that is running, once the steam has risen.
void heatCan(const Room& room, Ms steamFrom)
{
    // The end follows from the start: lighting under a can gives 3500 + 1450 + 600 = 5550ms, and a
    // can put on a lit stove 2500 + 1450 + 600 = 4550ms.
    const Span rising{steamFrom, 1450ms};
    room.set(Flag::main_d_stove_can, 2);
    room.fadeTo(room.shared().steam, 1, rising);
    room.endCutScene(rising.delay + rising.time + afterglow, {}, 0ms);
}

// Moves main_d_stove from 1, paper laid, to 2, burning, which starts the fades that depend on it.
// The cut-scene begun here is ended by one of the two branches. Without a cold can it ends at
// 3600ms, 600ms after the last fire picture has faded in (2500 + 500).
void light(const Room& room)
{
    room.play(Se::match_sound);
    room.beginCutScene();
    room.set(Flag::main_d_stove, 2);
    room.at(1500ms, [=] { room.services().fireLoops.start(500ms); });
    if (room.is(Flag::main_d_stove_can, 1))
        heatCan(room, 3500ms);
    else
        room.endCutScene(3000ms + afterglow, {}, 0ms);
}

// On an unlit stove the can just waits at 1, and light() heats it later. On a burning one it is
// heated at once, and heatCan ends the cut-scene begun here.
void putCanOn(const Room& room)
{
    room.play(Se::snow_sound);
    room.set(Flag::main_d_stove_can, 1);
    room.takeAway(Item::can_snow);
    if (room.is(Flag::main_d_stove, 2)) {
        room.beginCutScene();
        heatCan(room, 2500ms);
    }
}

// Undoes putCanOn. The can was had before, so it goes back on the bar with `hold` and without the
// item-get panel.
void takeColdCan(const Room& room)
{
    room.play(Se::can_put_sound);
    room.openItemBar();
    room.set(Flag::main_d_stove_can, 0);
    room.hold(Item::can_snow);
}

void takeHotCan(const Room& room)
{
    // This steam lies above the item-get panel, and rises from the can in it.
    const Node steam = room.borrow(room.shared().steam2, SharedObjects::steamParkedY);
    // The can leaves the stove, so the steam above it is parked before the panel's own steam is
    // shown.
    room.shared().steam.setY(SharedObjects::steamParkedY).hide();
    room.set(Flag::main_d_stove_can, 0);
    room.give(Item::can_hotwater, {.onDismissed = [=] { steam.setY(SharedObjects::steamParkedY).hide(); }});
    steam.setY(95).setAlpha(0.8);
}

} // namespace

// The stored flags hold the fire and the can, and the helpers above move them on. What is drawn
// and which hotspots react follows from those flags, so the handlers change state and mostly leave
// the pictures alone.
void main_d_stove(const Room& room)
{
    FireLoops& fire = room.services().fireLoops;
    // The door is kept in a flag, which would last beyond the visit, so it is shut again on every
    // arrival.
    room.set(Flag::is_stove_door_open, 0);
    const Condition doorOpen = room.is(Flag::is_stove_door_open);
    const Condition laid = room.is(Flag::main_d_stove, 1);
    const Condition burning = room.is(Flag::main_d_stove, 2);
    const Condition canHot = room.is(Flag::main_d_stove_can, 2);
    const Toggle justLit; // until the door is shut
    // True only in the visit that takes the hot can: not yet taken on arrival, but its flag set
    // since. It switches the can hotspot off until the scene is left.
    const Condition tookHotCan =
        room.is(Flag::item_can_hotwater) && room.notTaken(Item::can_hotwater).asNow();

    room.background("img/scene/main_d_stove.jpg");
    room.overlay("img/scene/main_d_stove6.jpg", {186, 63, 294, 257}, doorOpen);
    // Striking the match ends `laid`, so justLit keeps the paper in view while the next picture
    // fades in over it.
    room.overlay("img/scene/main_d_stove2.jpg", {224, 162.5, 73.5, 60.5}, doorOpen && (laid || justLit));
    room.overlay("img/scene/main_d_stove3.jpg", {224.5, 154, 83.5, 73.5}, doorOpen, {justLit, catching});
    room.overlay("img/scene/main_d_stove4.jpg", {217.5, 100, 103, 133}, doorOpen, {burning, {2500ms, 500ms}});
    addFlames(room, doorOpen, burning);
    room.overlay("img/scene/main_d_stove7.png", fullScreen, doorOpen);
    room.overlay("img/scene/main_d_stove5.jpg", {215.5, 6.5, 81, 85.5}, !room.is(Flag::main_d_stove_can, 0));
    // Only for a can already hot on arrival. One heated during the visit gets its steam from
    // heatCan.
    room.emitter(room.shared().steam, 30, 1, canHot.asNow(), SharedObjects::steamParkedY);

    // The sound is chosen before the flip, while doorOpen still has the old state. `fire` is a
    // service and not a local of this scene, so it is captured by reference.
    const auto swingDoor = [=, &fire] {
        room.play(doorOpen ? Se::stove_close_sound : Se::stove_open_sound);
        room.flip(Flag::is_stove_door_open);
        justLit.clear();
        fire.followDoor();
    };
    const auto layPaper = [=] {
        room.play(Se::sinbunsi);
        room.set(Flag::main_d_stove, 1);
        room.takeAway(Item::newspaper);
    };
    const auto strikeMatch = [=] {
        justLit.set();
        light(room);
    };
    room.zoom("wooden_box", {390, 130, 90, 140}, Scene::main_a_woodbox);
    room.hotspot("door", {190, 90, 150, 160}, !doorOpen).does(swingDoor);
    room.hotspot("inside", {220, 100, 100, 130}, doorOpen && !justLit)
        .with(Item::newspaper, layPaper)
        .when(laid && room.selected(Item::match), strikeMatch);
    room.hotspot("close", {320, 100, 100, 130}, doorOpen).does(swingDoor);
    // A can on the stove is taken first, hot or cold, so the snow can is put on only when the
    // place is empty.
    room.hotspot("can", {180, 0, 140, 110}, !tookHotCan)
        .when(canHot, [=] { takeHotCan(room); })
        .when(room.is(Flag::main_d_stove_can, 1), [=] { takeColdCan(room); })
        .with(Item::can_snow, [=] { putCanOn(room); });
    room.back(Scene::main_d);

    // A fire lit on an earlier visit gets its sound back here; one lit now is started by light().
    // Leaving stops either.
    fire.followDoor();
    if (burning)
        fire.start();
    room.onLeave([&fire] { fire.stop(500ms); });
}

} // namespace tesk::rooms
