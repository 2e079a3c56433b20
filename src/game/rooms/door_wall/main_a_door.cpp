// The exit door. Barred, it only rattles; on its chain it opens a gap; free of both, it leads outside.
#include "game/inventory/item_panel.h"
#include "game/rooms/door_wall/door_chain.h"
#include "game/rooms/room_hud.h"
#include "game/rooms/rooms.h"
#include "game/services/sound.h"

namespace tesk::rooms {

namespace {

// The ending's picture and snow are not borrowed: they stay on show for the ending.
void walkOut(const Room& room, Node outside)
{
    const SharedObjects& shared = room.shared();
    room.cover();
    room.hideArrows();
    hideHud(room);
    room.services().itemPanel.hideItemPanelContent();
    room.services().itemPanel.hideItemPanelCover();
    // Both tracks stop here and are started again by returnFromEnding.
    room.services().sound.BGMStop(Bgm::dark, 800ms);
    room.services().sound.BGMStop(Bgm::drone, 800ms);

    room.play(Se::footstep_sound4, 100ms, 3);
    for (const Node& ahead : {outside, shared.main_a_door})
        room.tween(ahead, {.xScale = 2, .yScale = 2, .time = 2500ms});
    room.fadeTo(shared.ironbar2, 0, {0ms, 100ms});
    // The ending's picture and snow are fully in at 2500 + 900 = 3400 ms, so the change of scene
    // at 4300 ms happens behind them.
    room.fadeTo(shared.normal_end, 1, {2500ms, 900ms});
    room.fadeTo(shared.snow_normal.setY(0).hide(), SharedObjects::snowAlpha, {2500ms, 900ms});
    room.at(4300ms, [=] { room.go(Scene::normal_end); });
}

void returnFromEnding(const Room& room)
{
    // The black has faded by 1000 + 500 = 1500 ms, the moment at which the music starts and the
    // HUD that walkOut hid comes back.
    room.fadeTo(room.shared().black_back2, 0, {1000ms, 500ms});
    room.at(1500ms, [=] {
        room.services().sound.BGMPlay(Bgm::dark);
        room.services().sound.BGMPlay(Bgm::drone, 500ms);
        restoreHud(room);
    });
}

} // namespace

void main_a_door(const Room& room)
{
    const SharedObjects& shared = room.shared();
    // The flag is 0 while the padlock is on and 2 once the bar has fallen; in between, the padlock
    // is off and the bar still up.
    const Condition padlocked = room.is(Flag::door_drop_padlock, 0);
    const Condition barDown = room.is(Flag::door_drop_padlock, 2);
    const Condition barLying = barDown && room.notTaken(Item::ironbar);
    const Condition chained = !room.is(Flag::main_a_door_key);
    const Condition ajar = room.is(Flag::door_open_close);
    // The chain hangs free once the key has been used, even if the game was closed before the key's scene
    // ended and said so.
    const Condition onTheChain = ajar && chained;
    // Shut with the bar off, the door leans on its chain and shows a line of daylight down its edge.
    const Condition heldShut = barDown && chained && !ajar;
    // Being toggles, these start false on each visit: a door left wide open is not wide open on
    // return.
    const Toggle pressed, swinging, wideOpen, leaving;

    // The half-open pictures show while swinging is set and fade over 350 ms both ways. push
    // clears it at 300 ms, so the movement ends at 650 ms, when its cover ends too.
    const Fading halfOpen{swinging, {0ms, 350ms}, {0ms, 350ms}};
    const Fading untilOpen{.with = !wideOpen, .out = {0ms, 350ms}};
    const Node outside = room.overlay("img/scene/main_a_door2.png", {{240, 96}, {W, H}, {0.5, 0.3}});
    room.overlay("img/scene/main_a_door12.jpg", screenRect, always, halfOpen);
    room.overlay("img/scene/main_a_door1.jpg", screenRect, ajar, untilOpen);
    room.emitter(shared.snow2, 0, SharedObjects::snowAlpha, ajar || wideOpen);
    room.overlay(shared.main_a_door);
    room.overlay(shared.main_a_door_close, !ajar, {.with = !wideOpen, .out = {100ms, 250ms}});
    room.overlay(shared.ironbar, !barDown);
    room.overlay(shared.padlock, padlocked);
    room.overlay(shared.chain, chained && !ajar && !barDown);
    room.overlay(shared.main_a_door_held, heldShut);
    room.overlay(shared.main_a_door_tyotto, pressed);
    room.overlay(shared.main_a_door_tyotto2, pressed && padlocked);
    room.overlay(shared.main_a_door1, ajar, untilOpen);
    room.overlay(shared.han_open_chain, onTheChain);
    room.overlay(shared.open_anim, always, halfOpen);
    room.overlay(shared.ironbar2, barLying);

    // Ajar on the chain, the door shuts; shut on the chain, it opens a gap. What remains for the
    // last branch is a door free of its chain, which swings wide whether or not it was ajar.
    const auto push = [=] {
        if (onTheChain) {
            room.play({Se::wooddoor_close_sound, Se::wooddoor_tyotto2_sound});
            room.set(Flag::door_open_close, 0);
        } else if (chained && !ajar) {
            room.play(ontoTheChain);
            room.set(Flag::door_open_close);
        } else {
            room.play(Se::wooddoor_open_sound);
            wideOpen.set();
            swinging.set();
            room.at(300ms, [=] { swinging.clear(); });
            room.coverFor(650ms);
        }
    };
    // Gone once the door stands wide open, which leaves nearly the same area to the exit hotspot
    // below.
    room.hotspot("door", {145, 0, 185, 268}, !wideOpen)
        .when(barDown, push)
        .jiggles(pressed, {Se::picture_close_sound, Se::drop_tyotto});
    room.zoom("drop_bar", {270, 200, 90, 62}, Scene::main_a_door_drop, !barDown);
    // This and the chain_gap hotspot cover nearly the same area, but one needs the door shut and
    // the other ajar, so they are not live together.
    room.zoom("chain_lock", {280, 112, 72, 76}, Scene::main_a_door_key, chained && !ajar);
    room.zoom("threshold", {262, 196, 58, 72}, Scene::main_a_door_sita, onTheChain);
    room.zoom("chain_gap", {280, 100, 72, 85}, Scene::main_a_door_key_tyotto, onTheChain);
    room.zoom("light_box", {0, 30, 90, 110}, Scene::main_a_light);
    room.zoom("wall_box", {395, 30, 85, 120}, Scene::main_a_wallbox);
    room.zoom("dropped_bar", {320, 198, 48, 72}, Scene::main_a_door_ironbar, barLying);
    room.hotspot("exit", {150, 0, 172, 268}, wideOpen && !leaving).does([=] {
        // Set first, so that a second tap cannot start the walk again.
        leaving.set();
        walkOut(room, outside);
    });
    room.mayLeadTo(Scene::_main);
    room.arrow(ArrowName::bottom, [=] {
        room.set(Flag::door_open_close, 0);
        room.go(Scene::_main, steps::zoom);
    });

    if (room.cameFrom(Scene::normal_end))
        returnFromEnding(room);
    // main_a_door_drop sets this flag when the player taps the freed door there. It is cleared
    // before the push so that the door moves by itself once, not on each later visit.
    if (!ajar && room.is(Flag::door_drop_ironbar_tottabakari)) {
        room.set(Flag::door_drop_ironbar_tottabakari, 0);
        push();
    }
}

} // namespace tesk::rooms
