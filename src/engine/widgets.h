// Buttons and the scroll view, made of ordinary display objects.
#pragma once

#include "engine/scheduler.h"

namespace tesk {

// A button takes the focus and passes every phase to its listener. A touch that ends anywhere but on the
// button arrives as `cancelled`.
using ButtonListener = std::function<void(const Touch&)>;

// The usual listener: acts when the button is released.
ButtonListener released(Action action);

struct ImageButton {
    std::string id;
    std::string picture;
    std::string pressed{}; // empty: the picture does not change
    Place place;
    ButtonListener listener;
};

struct ShapeButton {
    std::string id;
    Place place;
    double cornerRadius = 2;
    Color fill = white;
    Color pressedFill = white;
    std::optional<Color> outline{};
    std::string label;
    TextStyle style; // its width is the button's, less a margin
    Color labelColor = black;
    Color pressedLabelColor = black;
    ButtonListener listener;
};

Node addButton(Node parent, ImageButton button);
Node addButton(Node parent, ShapeButton button);

// Makes a view that a finger drags up and down, and returns the group to fill. That group's origin starts
// at the top-left corner of `frame`. Nothing is clipped, so the frame should reach the screen's edges.
Node addScrollView(Node parent, Scheduler& clock, const std::string& id, Rect frame, double contentHeight);

} // namespace tesk
