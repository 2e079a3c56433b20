/*
 * Draws a centred row of equal dots and colours the selected one differently.
 */
#include "game/spare/carousel.h"

namespace tesk {

Carousel::Carousel(Node parent, const Options& options) : options_(options), group_(parent.addGroup())
{
    constexpr double gap = 6;
    const double pitch = 2 * options.radius + gap;
    for (int i = 0; i < options.maxVal; ++i)
        group_.addCircle({options.radius + i * pitch, options.radius}, options.radius);
    // The last dot has no gap after it: three dots of radius 5 have a pitch of 16 and a width of
    // 42, so the row starts 21 left of x.
    group_.moveTo({options.x - (options.maxVal * pitch - gap) / 2, options.y});
}

void Carousel::update(int selected) const
{
    int number = 0;
    for (const Node& dot : group_.children())
        dot.setFill(++number == selected ? options_.select_color : options_.not_select_color);
}

} // namespace tesk
