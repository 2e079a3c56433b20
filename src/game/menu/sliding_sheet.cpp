/*
 * Moves a group between its parking place, one screen height up, and the height asked for,
 * blocking touches until it arrives.
 */
#include "game/menu/sliding_sheet.h"

#include "game/hud/util.h"

namespace tesk {
namespace {

constexpr Ms slideInTime = 600ms;
// Tall enough to cover the screen all the way down.
constexpr Vec2 openBackdrop{W, 5 * H};

} // namespace

SlidingSheet::SlidingSheet(Node sheet, Scheduler& clock, Util& util)
    : group(sheet.setY(-H)), backdrop(sheet.addRect(fullScreen).hide().setHitTestable(true).swallowTouches()),
      clock_(clock), util_(util)
{
}

void SlidingSheet::slideIn(double y)
{
    backdrop.setSize(openBackdrop);
    slide(y, slideInTime, {});
}

void SlidingSheet::slideOut(Ms time, Action onArrival)
{
    // Back to one screen height, so that the backdrop leaves together with the group.
    backdrop.setSize({W, H});
    slide(-H, time, std::move(onArrival));
}

void SlidingSheet::slide(double y, Ms time, Action onArrival)
{
    const auto arrive = [this, onArrival] {
        // Touches are freed before onArrival runs, so a callback that blocks them again has the
        // last word.
        util_.disableScreen(false);
        if (onArrival)
            onArrival();
    };
    util_.disableScreen(true);
    // The cancelled slide never reaches its own arrive; the new one frees the touches instead.
    slide_.cancel();
    slide_ = clock_.tween(group, {.y = y, .time = time, .easing = ease::outExpo, .onComplete = arrive});
}

} // namespace tesk
