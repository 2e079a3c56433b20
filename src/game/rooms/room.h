// The room kit: what a scene uses to describe itself. docs/rooms.md walks through an example.
//
// A `Room` is a handle to one visit of one scene, and handlers capture it by value. A timed step may
// outlive its visit. It then still writes flags and items, but whatever it asks of the screen, the
// speakers or the scene manager is ignored.
#pragma once

#include "game/hud/arrow.h"
#include "game/hud/shared_objects.h"
#include "game/record/flag.h"
#include "game/record/item.h"
#include "game/record/scene.h"
#include "game/rooms/condition.h"
#include "game/rooms/room_services.h"
#include "game/services/sound_names.h"

#include "engine/scene_manager.h"

namespace tesk {

class Hotspot;
struct Visit;

// Effects that start together.
using Sounds = std::vector<Se>;

// How the player's moves sound.
namespace steps {
inline const Sounds silent;
inline const Sounds zoom{Se::footstep_sound2};
inline const Sounds turn{Se::footstep_sound};
inline const Sounds stride{Se::footstep_sound3, Se::footstep_sound};
} // namespace steps

// The rectangle of a hotspot, written {left, top, width, height}.
struct Area {
    Area(double left, double top, double width, double height) : place(left, top, width, height) {}
    Area(Place where, double degreesClockwise = 0) : place(where), rotation(degreesClockwise) {}

    Place place;
    double rotation = 0;
};

// Turned about its top-left corner, or about its centre.
inline Area turned(Rect rect, double degrees)
{
    return {rect, degrees};
}
inline Area tilted(Rect rect, double degrees)
{
    return {centred(rect.centre(), rect.width, rect.height), degrees};
}

struct Span {
    Ms delay{0};
    Ms time{0};
};

// A second condition for a picture, whose changes fade it in and out instead of switching it.
struct Fading {
    Condition with = always;
    Span in{};
    Span out{};
};

// The ways in which a pick-up may differ from the usual one.
struct Gain {
    static constexpr Vec2 usualSize{300, 200};

    Vec2 size = usualSize; // of the picture in the item-get panel
    Se sound = Se::item_get_sound;
    std::optional<Flag> flag{}; // set in place of the item's own
    bool setsFlag = true;
    bool closesItemBar = true;
    Action onDismissed{}; // when the player taps the panel away
    // A picture and a name as they stand, in place of the item's own.
    std::string picture{}, name{};
};

class Room {
public:
    explicit Room(std::shared_ptr<Visit> visit) : visit_(std::move(visit)) {}

    RoomServices& services() const;
    SharedObjects& shared() const;

    // --- What the room knows

    Condition is(Flag flag, int value = 1) const;
    // Whether `count` flags with consecutive numbers are all 1.
    Condition allSet(Flag first, int count) const;
    Condition notTaken(Item item) const;
    Condition selected(Item item) const;
    bool cameFrom(Scene scene) const;
    int get(Flag flag) const;
    void set(Flag flag, int value = 1) const;
    void flip(Flag flag) const;

    // --- Pictures, each drawn over the one before

    // The group that holds them. Hotspots are in another, above it.
    Node pictures() const;
    Node background(const char* path) const;
    Node overlay(const std::string& path, Place place, Condition when = always, Fading fading = {}) const;
    Node lamp(const char* path, Place place, Flag lightSwitch) const;
    // The shared objects lie above all of these. When the room is left they go back where they were, or
    // up to `parkedY`, hidden. One that is only borrowed is the scene's to show and animate.
    Node borrow(Node shared, std::optional<double> parkedY = {}) const;
    Node overlay(Node shared, Condition when = always, Fading fading = {}) const;
    Node emitter(Node shared, double y, double alpha, Condition when = always,
                 std::optional<double> parkedY = {}) const;
    // What the overlays are built on: keeps any object at `alpha` or at 0.
    Node showWhile(Node node, Condition when, Fading fading = {}, double alpha = 1) const;

    // --- Hotspots, each lying over the one before, and arrows

    Hotspot hotspot(const std::string& name, Area area, Condition enabled = always) const;
    void zoom(const char* name, Area area, Scene scene, Condition enabled = always) const;
    // Gives the item, and is gone once the item has been taken.
    void pickUp(const char* name, Area area, Item item, Condition reachable = always,
                Vec2 size = Gain::usualSize) const;

    // At its usual place, unless another is given.
    void arrow(ArrowName name, Action action, std::optional<Vec2> centre = {}) const;
    void back(Scene scene, const Sounds& sounds = steps::zoom) const;
    void up(Scene scene) const;
    void turns(Scene left, Scene right, const Sounds& sounds = steps::turn) const;
    void hideArrows() const;
    void showArrows() const;
    // Lets that scene's pictures be got ready. The moves above say so by themselves.
    void mayLeadTo(Scene scene, Condition when = always) const;
    // Lets the pictures of an item that a later step gives be got ready while it is still to be had. A tap
    // that gives one need not say so.
    void mayGive(Item item) const;

    // --- What handlers do

    void go(Scene scene, const Sounds& sounds = steps::silent) const;
    void slideTo(Scene scene, SceneEffect effect, Ms time) const;
    void play(Se effect, Ms delay = 0ms, int repeats = 0) const;
    void play(const Sounds& sounds, Ms delay = 0ms) const;
    // By text key. It stays until it is hidden or the room is left.
    void comment(const char* key) const;
    void hideComment() const;

    // The whole pick-up: panel, item bar, flag and sound.
    void give(Item item, const Gain& gain = {}) const;
    // These only put the item on the bar: `obtain` with its flag, and `hold` for one that comes back.
    void obtain(Item item) const;
    void hold(Item item) const;
    // Takes the item off the bar, which stays as it is; `useUp` also closes the panels.
    void takeAway(Item item) const;
    void useUp(Item item) const;
    // A tool with several uses goes with whichever comes last.
    void retire(Item tool, const Condition& otherUsesDone) const;
    // Closes the item bar, which clears the selection, and the menu.
    void closePanels() const;
    void openItemBar() const;

    // --- Animation. Times count from the call.

    void at(Ms time, Action step) const;
    // Until the room is left. The timer is kept in one of the shared slots.
    void repeat(Ms first, Ms period, Action step, Task& slot) const;
    void tween(Node node, Tween tween) const;
    void fadeTo(Node node, double alpha, Span span) const;
    // For a callback from outside the kit: pictures and hotspots follow what the action changes.
    Action handler(Action action) const;
    void onLeave(Action action) const;
    // Once the visit has ended, its steps still write the record and leave all else alone.
    bool isOver() const;

    // The cover holds input back. Left on at a move, it is the next scene's to lift.
    void cover() const;
    void uncover() const;
    // Covers, and after that time lifts the cover, shows the arrows and goes on.
    void coverFor(Ms time, Action then = {}) const;
    // Cover on, bars in, buttons and arrows away, panels closed.
    void beginCutScene() const;
    // At `time` the bars and the buttons come back; `lag` later, the arrows and the input.
    void endCutScene(Ms time, Action then = {}, Ms lag = 50ms) const;
    void slideBarsBack() const;
    void showButtons(bool shown) const;

private:
    std::shared_ptr<Visit> visit_;
};

// An invisible rectangle that takes every touch. Of its reactions, the first whose condition holds is used.
class Hotspot {
public:
    // These act when the touch ends.
    const Hotspot& when(Condition condition, Action action) const;
    const Hotspot& with(Item selected, Action action) const;
    const Hotspot& does(Action action) const;
    const Hotspot& goesTo(Scene scene, const Sounds& sounds = steps::silent) const;
    const Hotspot& says(const char* key) const;
    // These act when it begins. A jiggle holds `pressed` on until the finger moves or lifts.
    const Hotspot& onPress(Action action) const;
    const Hotspot& jiggles(Toggle pressed, const Sounds& rattle, Action also = {}) const;

    void setTop(double top) const;

private:
    friend class Room;
    struct State;

    Hotspot(Room room, std::shared_ptr<State> state) : room_(std::move(room)), state_(std::move(state)) {}
    const Hotspot& react(Condition condition, TouchPhase phase, Action action) const;

    Room room_;
    std::shared_ptr<State> state_;
};

} // namespace tesk
