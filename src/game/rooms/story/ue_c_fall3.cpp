// After the fall, looking up at a landing that is out of reach. Seeing that starts the black-out.
#include "game/hud/on_scene.h"
#include "game/hud/util.h"
#include "game/record/record.h"
#include "game/rooms/rooms.h"
#include "game/services/scenes.h"
#include "game/services/sound.h"
#include "game/services/str.h"

namespace tesk::rooms {

namespace {

// Undoes what was done at the panel since the jump. The marks outlast a fall that was left by the menu or the
// book, so the player may have gone on from there: only what can be undone without a loss is undone. A key
// that went into the box's lock was had for good, and a screw goes back in only with the coin at hand to turn
// it out again.
void rollBack(const Room& room)
{
    const Record& record = room.services().record;
    const auto undo = [&](Flag mark) {
        const bool marked = room.get(mark) == 1;
        if (marked)
            room.set(mark, 0);
        return marked;
    };
    if (undo(Flag::coin_dammy))
        room.hold(Item::coin);
    if (undo(Flag::item_key3_dammy)) {
        if (record.holds(Item::key3))
            room.takeAway(Item::key3);
        else
            room.set(Flag::item_key3);
    }
    const bool coinAtHand = record.holds(Item::coin);
    if (undo(Flag::ev_naka_screw1_dammy) && coinAtHand)
        room.set(Flag::ev_naka_screw1, 0);
    if (undo(Flag::ev_naka_screw2_dammy) && coinAtHand)
        room.set(Flag::ev_naka_screw2, 0);
}

// The black-out belongs to all four scenes of the fall and not to this visit, so it goes past the kit.
void blackOut(const Room& room)
{
    RoomServices& s = room.services();
    if (s.util.blackOutTween)
        return;
    s.onScene.viewComment(s.str.text("text12"), 1300ms);
    room.showButtons(false);
    room.closePanels();
    s.shared.spriteEventTimerHandler = s.clock.after(7300ms, [&s] { s.sound.play(Se::badend_sound); });
    s.sound.BGMStop(Bgm::dark, 4000ms);
    s.sound.BGMStop(Bgm::drone, 4000ms);

    const auto end = [room, &s] {
        s.scenes.go(Scene::bad_end);
        rollBack(room);
    };
    s.util.blackOutTween =
        s.clock.tween(s.shared.black_back2, {.alpha = 1, .delay = 2300ms, .time = 7500ms, .onComplete = end});
}

} // namespace

void ue_c_fall3(const Room& room)
{
    room.background("img/scene/ue_c_fall3.jpg");
    room.overlay("img/scene/ue_c_fall3_1.jpg", centred({277.5, 217}, 18, 18), !room.is(Flag::ev_naka_screw1));
    room.overlay("img/scene/ue_c_fall3_2.jpg", centred({281.75, 243.25}, 22.5, 22.5),
                 !room.is(Flag::ev_naka_screw2));

    room.zoom("panel", {245, 200, 70, 70}, Scene::ue_c_fall2_hole);
    room.hotspot("way_up", {175, 50, 125, 110}).does([=] { blackOut(room); });
    room.back(Scene::ue_c_fall2);
}

} // namespace tesk::rooms
