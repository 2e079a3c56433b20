// The wooden box's lock: three dirty strips that slide behind a locked cover, and a button that tries them.
#include "game/rooms/rooms.h"

#include <cstdlib>

namespace tesk::rooms {

namespace {

constexpr int lastStop = 3; // a dial runs from -3 to 3
constexpr double brushedDirt = 0.3;
constexpr Span brushing{1200ms, 1300ms};

// Where a strip's centre stands for a dial value. Each stop is 42 wide and higher values lie
// further left: -3 gives 364, 0 gives 238 and 3 gives 112.
double stripX(int value)
{
    return 238 - 42 * value;
}

struct Dial {
    int number;
    double y;
    Node leftButton, rightButton;
    // Empty until addStrips() fills them in.
    Node strips{}, dirt{};

    Flag flag() const { return nthFlag(Flag::dial_1, number); }
};

// Builds one dial's sliding part and stores its nodes in the dial. The clean strip and its dirt
// are centred on the group's own origin, so moving the group carries both and its x is simply
// stripX() of the value.
void addStrips(const Room& room, Dial& dial, Condition open, Condition dirty)
{
    const std::string stem = "img/scene/main_a_box_dial" + std::to_string(dial.number);
    const Place place = centred({}, 332, 39);
    dial.strips =
        room.showWhile(room.pictures().addGroup().moveTo({stripX(room.get(dial.flag())), dial.y}), open);
    dial.strips.addPicture(stem + "_1.png", place);
    dial.dirt = room.showWhile(dial.strips.addPicture(stem + "_2.png", place), dirty);
    room.overlay(dial.leftButton, open);
    room.overlay(dial.rightButton, open);
}

void step(const Room& room, const Dial& dial, int direction)
{
    const Node button = direction < 0 ? dial.leftButton : dial.rightButton;
    room.hideComment();
    room.fadeTo(button, 0, {0ms, 45ms});
    room.fadeTo(button, 1, {80ms, 45ms});
    room.play(Se::padrock1_sound);

    // The value comes from the flag, not from where the strip is drawn, so a press during the 250
    // ms slide still counts from the stop last chosen.
    const int value = room.get(dial.flag());
    if (std::abs(value + direction) > lastStop) {
        room.play(Se::woodbox_key_sound2);
        // At an end stop the strip only twitches by half a unit and returns, and the flag is left
        // alone. At 3, a press to the right goes from 112 to 111.5 and back.
        room.tween(dial.strips, {.x = stripX(value) - 0.5 * direction, .time = 45ms});
        room.tween(dial.strips, {.x = stripX(value), .delay = 40ms, .time = 45ms});
    } else {
        room.play(Se::woodbox_key_sound1);
        room.set(dial.flag(), value + direction);
        room.tween(dial.strips, {.x = stripX(value + direction), .time = 250ms});
    }
}

// Tries the dials. The button dips and rises on every press, but the flags are set only the first
// time the combination is right. The toggle is passed by value, and setting this copy is what
// enables the full-screen "back" hotspot in main_a_woodbox_key().
void pressEnter(const Room& room, Toggle solvedNow)
{
    room.play({Se::woodbox_enter_sound, Se::padrock1_sound});
    room.hideComment();
    room.tween(room.shared().enter, {.y = 148.5, .time = 145ms});
    room.tween(room.shared().enter, {.y = 138.5, .delay = 160ms, .time = 145ms});

    const Condition right = room.is(Flag::dial_1, -3) && room.is(Flag::dial_2, 3) && room.is(Flag::dial_3, 2);
    if (right && !room.is(Flag::main_a_woodbox_key)) {
        room.play(Se::keysasu_sound);
        room.set(Flag::main_a_woodbox_key);
        // Tells main_a_woodbox() that the lock is solved but the lid has not been opened since;
        // opening the lid clears it.
        room.set(Flag::main_a_woodbox_aketabakari);
        solvedNow.set();
    }
}

void brush(const Room& room, const std::vector<Dial>& dials)
{
    if (!room.selected(Item::brush))
        return room.comment("text9");
    room.beginCutScene();
    room.play(Se::brush_sound);
    room.hideComment();
    // Makes the brush hotspot's condition false at once, so the strips are brushed only once. The
    // dirt stays visible for its fade because it hangs on a separate toggle.
    room.set(Flag::main_a_woodbox_dial_dirty);
    room.retire(Item::brush, room.is(Flag::main_c_wallbox_plate_dirty));
    for (const Dial& dial : dials)
        room.fadeTo(dial.dirt, brushedDirt, brushing);
    // The scene is held until the dirt has finished fading, at 1200 + 1300 = 2500 ms.
    room.endCutScene(brushing.delay + brushing.time);
}

} // namespace

void main_a_woodbox_key(const Room& room)
{
    const SharedObjects& shared = room.shared();
    // Taken once on arrival, so the background and the lock's front picture agree on whether the
    // lid stands open behind them.
    const bool lidOpen = room.get(Flag::main_a_woodbox_open_close) == 1;
    const Condition unlocked = room.is(Flag::main_a_woodbox_key_huta);
    const Condition unbrushed = !room.is(Flag::main_a_woodbox_dial_dirty);
    const Toggle open, dirtShows, solvedNow;
    std::vector<Dial> dials{{1, 88, shared.dial1_l_switch, shared.dial1_r_switch},
                            {2, 129.3, shared.dial2_l_switch, shared.dial2_r_switch},
                            {3, 170.5, shared.dial3_l_switch, shared.dial3_r_switch}};

    room.background(lidOpen ? "img/scene/main_a_woodbox_key2.jpg" : "img/scene/main_a_woodbox_key.jpg");
    room.overlay("img/scene/black01.jpg", screenRect, open);
    // Must come before the hotspots: the brush's action copies the whole list, and a copy taken
    // earlier would hold empty strip and dirt nodes.
    for (Dial& dial : dials)
        addStrips(room, dial, open, dirtShows);
    // Drawn over the strips, so they slide behind the lock's front.
    room.overlay(lidOpen ? shared.main_a_box_key2 : shared.main_a_box_key1, open);
    room.overlay(shared.enter, open);

    room.hotspot("enter", {325, 104, 70, 80}, open).does([=] { pressEnter(room, solvedNow); });
    room.hotspot("brush", {208, 66, 62, 126}, open && unbrushed).onPress([=] { brush(room, dials); });
    room.hotspot("keyhole", {135, 103, 70, 70}, !unlocked).with(Item::key2, [=] {
        room.play(Se::keysasu_sound);
        room.set(Flag::main_a_woodbox_key_huta);
        room.useUp(Item::key2);
    });
    for (const Dial& dial : dials) {
        const std::string name = "dial" + std::to_string(dial.number);
        const double top = 67 + 45 * (dial.number - 1);
        room.hotspot(name + "_left", {168, top, 40, 44}, open).onPress([=] { step(room, dial, -1); });
        room.hotspot(name + "_right", {272, top, 42, 44}, open).onPress([=] { step(room, dial, +1); });
    }
    room.hotspot("cover", {120, 48, 290, 180}, unlocked && !open).does([=] {
        room.play(Se::light_box_open);
        open.set();
        // Decided when the cover opens rather than tied to the flag, which would hide the dirt the
        // moment brushing began. Once brushed, the strips show no dirt at the next opening.
        dirtShows.set(bool(unbrushed));
    });
    room.hotspot("cover_close", {412, 20, 68, 240}, open).does([=] {
        room.play(Se::light_box_close);
        open.clear();
    });
    // Leaving this way does not set the flag that the arrow sets below, so main_a_woodbox() opens
    // the lid on arrival. After the arrow it leaves the lid shut and lets a tap on the lock reach
    // it.
    room.hotspot("back", fullScreen, solvedNow).goesTo(Scene::main_a_woodbox);

    room.mayLeadTo(Scene::main_a_woodbox);
    room.arrow(ArrowName::bottom, [=] {
        if (room.is(Flag::main_a_woodbox_aketabakari))
            room.set(Flag::main_a_woodbox_aketabakari_back);
        room.go(Scene::main_a_woodbox);
    });
}

} // namespace tesk::rooms
