/*
 * Runs the box from its lock to the brush inside. The record keeps a tube number for each hole,
 * and drawTubes() redraws the tubes from those flags. Pulling the lever checks the holes; once
 * they are right, box_seikai is set, and build() goes straight to the free lid on later openings.
 * Opening the lid is not recorded, so a box left before the brush is taken starts closed again.
 */
#include "game/inventory/tube_box.h"

#include <algorithm>

namespace tesk {
namespace {

constexpr int holeCount = 9;
// A hole's flag holds the number of its tube, from 1, or this.
constexpr int noTube = 0;

struct Tube {
    Item item;
    int rightHole;
};

// The position in this table, counted from 1, is the number kept in the hole flags and used in the
// picture names, so the order of the rows must stay.
constexpr Tube tubes[] = {{Item::tube1, 7}, {Item::tube2, 5}, {Item::tube3, 3}};

constexpr Place boxPlace = centred({W / 2, 115}, 330, 220);
constexpr Vec2 leverAtRest{307, 81};
constexpr Vec2 leverPulled{311, 105};
constexpr Ms leverTime = 250ms;

constexpr Vec2 holeCentre(int hole)
{
    // Hole 7 has column 0 and row 2, thus its centre at (179, 121).
    const int column = (hole - 1) % 3;
    const int row = (hole - 1) / 3;
    return {179 + 34.5 * column, 65.0 + 28 * row};
}

constexpr Flag holeFlag(int hole)
{
    return nthFlag(Flag::box_hole1, hole);
}

int tubeNumber(Item item)
{
    const auto tube = std::ranges::find(tubes, item, &Tube::item);
    return tube == std::end(tubes) ? noTube : static_cast<int>(tube - tubes) + 1;
}

} // namespace

void TubeBox::build()
{
    closedBox_ = closeUp_.group().addGroup();
    addItemPicture(closedBox_, "tubebox.png", boxPlace).swallowTouches();
    // The tubes have a group of their own below the lever, so a redraw leaves the lever on top.
    tubes_ = closedBox_.addGroup();
    drawTubes();
    lever_ = addItemPicture(closedBox_, "tubebox0.png", centred(leverAtRest, 40, 40));
    if (record_.is(Flag::box_seikai, 1))
        freeLid();
    else
        buildLock();
}

void TubeBox::buildLock()
{
    lockHotspots_ = closedBox_.addGroup();
    for (int hole = 1; hole <= holeCount; ++hole)
        addHotspot(lockHotspots_, "hole" + std::to_string(hole), centred(holeCentre(hole), 31, 31),
                   [this, hole] { tapHole(hole); });
    leverHotspot_ = addHotspot(lockHotspots_, "lever", {268, 35, 95, 120}, [this] { pullLever(); });
}

void TubeBox::drawTubes()
{
    tubes_.removeChildren();
    for (int hole = 1; hole <= holeCount; ++hole)
        if (const int tube = record_.get(holeFlag(hole)); tube != noTube)
            addItemPicture(tubes_, "tubebox" + std::to_string(tube) + ".png",
                           centred(holeCentre(hole), 30, 30));
}

void TubeBox::tapHole(int hole)
{
    // A filled hole only gives its tube back, even with another tube selected; filling it again
    // takes a further tap.
    if (const int inside = record_.get(holeFlag(hole)); inside != noTube) {
        closeUp_.sound.play(Se::button_sound);
        record_.set(holeFlag(hole), noTube);
        record_.addItem(tubes[inside - 1].item);
        closeUp_.bar.load();
    } else if (const int inHand = tubeNumber(closeUp_.selected()); inHand != noTube) {
        closeUp_.sound.play(Se::button_sound2);
        record_.set(holeFlag(hole), inHand);
        closeUp_.useUp(closeUp_.selected());
    }
    drawTubes();
}

void TubeBox::pullLever()
{
    closeUp_.sound.play(Se::lever_sound);
    const auto isHome = [this](Tube tube) {
        return record_.is(holeFlag(tube.rightHole), tubeNumber(tube.item));
    };
    if (std::ranges::all_of(tubes, isHome)) {
        closeUp_.sound.play(Se::driver_gattai_sound);
        // Recorded before the lever moves, so leaving the close-up during the 250 ms does not lose
        // the solution.
        record_.set(Flag::box_seikai, 1);
        lockHotspots_.remove();
        moveLever(leverPulled, [this] { freeLid(); });
    } else {
        // The lever takes no taps until both moves, down and back, are over; the holes still do.
        leverHotspot_.setHitTestable(false);
        moveLever(leverPulled, [this] {
            closeUp_.sound.play(Se::ev_lever2_sound);
            moveLever(leverAtRest, [this] { leverHotspot_.setHitTestable(true); });
        });
    }
}

void TubeBox::moveLever(Vec2 to, Action then)
{
    closeUp_.clock.tween(
        lever_,
        {.x = to.x, .y = to.y, .time = leverTime, .onComplete = closeUp_.ifStillOpen(std::move(then))});
}

void TubeBox::freeLid()
{
    addHotspot(closedBox_, "lid", {125, 40, 240, 120}, [this] { openLid(); });
}

void TubeBox::openLid()
{
    closeUp_.sound.play(Se::box_open_sound);
    // Takes the tubes, the lever and the lid's hotspot along, as they are all inside this group.
    closedBox_.remove();
    addItemPicture(closeUp_.group(), "tubebox5.png", boxPlace).swallowTouches();
    addHotspot(closeUp_.group(), "brush", {155, 60, 170, 120}, [this] { takeBrush(); });
}

void TubeBox::takeBrush()
{
    closeUp_.sound.play(Se::item_get_sound);
    record_.set(Flag::item_brush, 1);
    closeUp_.turnInto(Item::brush);
}

} // namespace tesk
