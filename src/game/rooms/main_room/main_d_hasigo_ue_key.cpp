// The hatch's lock: a knob that one screw keeps from turning.
#include "game/rooms/fasteners.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

// The steps run in a fixed order: the screw comes out, which enables the knob, and the turned knob
// sets stairs_lock.
void main_d_hasigo_ue_key(const Room& room)
{
    constexpr double turnedOpen = 98;
    const Condition locked = !room.is(Flag::stairs_lock);
    const Toggle done;

    room.background("img/scene/main_d_hasigo_ue_key.jpg");
    // Starts at the angle where the turn ends, so an undone lock looks the same on a later visit.
    const Node knob = room.overlay("img/scene/main_d_hasigo_ue_key1.png", centred({180, 123}, 320, 320))
                          .setRotation(locked ? 0 : turnedOpen);

    const Fastener screw{"screw",
                         Flag::stairs_screw,
                         "img/scene/plus_screw.png",
                         centred({268, 123}, 50, 50),
                         {230, 80, 80, 80}};
    addScrews(room, Item::driver, {screw}, [=](Flag) {
        room.hideArrows();
        // The driver is kept until the four flags from ue_c_screw1 on are all 1.
        room.retire(Item::driver, room.allSet(Flag::ue_c_screw1, 4));
        room.closePanels();
        // Holds input back while the screw turns and fades, then brings back the arrows hidden
        // above.
        room.coverFor(screwTurnTime + screwFadeTime);
    });
    room.hotspot("knob", {140, 70, 180, 100}, locked && room.is(Flag::stairs_screw)).does([=] {
        room.play(Se::hasigo_key_sound);
        room.set(Flag::stairs_lock);
        room.tween(knob, {.rotation = turnedOpen, .time = 450ms});
        // The knob rests at 450ms. At 550ms `done` turns the whole screen into a way back, for
        // this visit only.
        room.coverFor(550ms, [=] { done.set(); });
    });
    room.hotspot("back", fullScreen, done).goesTo(Scene::main_d_hasigo_ue1);
    room.back(Scene::main_d_hasigo_ue1, steps::silent);
}

} // namespace tesk::rooms
