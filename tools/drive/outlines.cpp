/*
 * Appends four thin strips and a name on a dark ground to the display list for each target on the
 * stage.
 */
#include "drive/outlines.h"

#include <algorithm>

namespace tesk {
namespace {

constexpr double lineWidth = 0.67;
constexpr double nameSize = 6;
constexpr Color marker{1, 0.9, 0.1};
constexpr Color nameGround{0, 0, 0, 0.65};

} // namespace

void addOutlines(DisplayList& list, const Stage& stage, Typesetter& typesetter)
{
    const auto add = [&](auto what, Rect box, Color color) { list.push_back({what, box, {}, color, {}}); };

    for (const auto& [name, at] : stage.targets()) {
        const Rect r = stage.listenerAt(at).contentBounds();
        add(ShapeDraw{}, {r.left, r.top, r.width, lineWidth}, marker);
        // The strips lie inside the bounds: with a top of 100 and a height of 50, this one starts
        // at 149.33.
        add(ShapeDraw{}, {r.left, r.bottom() - lineWidth, r.width, lineWidth}, marker);
        add(ShapeDraw{}, {r.left, r.top, lineWidth, r.height}, marker);
        add(ShapeDraw{}, {r.right() - lineWidth, r.top, lineWidth, r.height}, marker);

        const TextDraw label{name, {.size = nameSize}};
        const Vec2 size = typesetter.measure(label.text, label.style);
        // The name sits in the frame's top left corner, pushed back where it would leave the
        // picture: 30 wide in a frame starting at W - 10, it starts at W - 30. The outer max wins,
        // so a name wider than W starts at 0.
        const Rect box{std::max(std::min(r.left + lineWidth, W - size.x), 0.0),
                       std::max(std::min(r.top + lineWidth, H - size.y), 0.0), size.x, size.y};
        // The ground must be added before the text, or it would cover it.
        add(ShapeDraw{}, box, nameGround);
        add(label, box, marker);
    }
}

} // namespace tesk
