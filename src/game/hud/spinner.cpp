/*
 * Builds a dark cover and a looping wheel in the given group, then shows or hides the whole group
 * while playing or stopping the wheel.
 */
#include "game/hud/spinner.h"

#include "game/hud/sheets.h"

#include <numeric>

namespace tesk {
namespace {

constexpr double coverMargin = 96;
constexpr Ms turnTime = 1600ms;

Node addWheel(Node group, Place place)
{
    // Sequence frames count from 1, so the zeroed list is filled with 1 to 18.
    SpriteSequence turning{.frames = std::vector<int>(spinnerFrames), .time = turnTime};
    std::iota(turning.frames.begin(), turning.frames.end(), 1);
    return group.addSprite(spinnerSprite(), turning, place);
}

} // namespace

Spinner::Spinner(Node group, Place wheel) : group_(group)
{
    group.addRect(centred(screenCentre, W + 2 * coverMargin, H + 2 * coverMargin))
        .setAlpha(0.6)
        .swallowTouches();
    wheel_ = addWheel(group, wheel).setAlpha(0.8);
    // The group is built visible, so it has to be put at rest here.
    stop();
}

void Spinner::start()
{
    group_.show();
    wheel_.play();
}

void Spinner::stop()
{
    wheel_.stop();
    group_.hide();
}

} // namespace tesk
