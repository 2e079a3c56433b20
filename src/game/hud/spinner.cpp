#include "game/hud/spinner.h"

#include "engine/sprite.h"

#include <fmt/core.h>

namespace tesk {
namespace {

constexpr double coverMargin = 96;
constexpr Ms turnTime = 1600ms;

Node addWheel(Node group, Place place)
{
    constexpr double border = 2, pitch = 130, side = 128;
    // The column and row of each frame on the sheet.
    constexpr Vec2 cells[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2},
                              {0, 3}, {1, 3}, {2, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 4}, {2, 4}, {1, 5}};

    ImageSheet sheet{"gen/Spinner/spinnerSprite.png", {512, 1024}, {}};
    SpriteSequence turning{.frames = {}, .time = turnTime};
    for (const Vec2 cell : cells) {
        const int index = static_cast<int>(sheet.frames.size()) + 1;
        sheet.frames.push_back({fmt::format("loading_{:03}_128128", index),
                                {border + pitch * cell.x, border + pitch * cell.y, side, side}});
        turning.frames.push_back(index);
    }
    return group.addSprite(sheet, turning, place);
}

} // namespace

Spinner::Spinner(Node group, Place wheel) : group_(group)
{
    group.addRect(centred(screenCentre, W + 2 * coverMargin, H + 2 * coverMargin))
        .setAlpha(0.6)
        .swallowTouches();
    wheel_ = addWheel(group, wheel).setAlpha(0.8);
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
