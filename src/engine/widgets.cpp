/*
 * Builds buttons and a scroll view out of groups, shapes, pictures and touch listeners. A press
 * takes the focus, so the later phases come to the same widget even when the finger has left it,
 * and phases without that focus are ignored. Buttons store nothing between touches, while the
 * scroll view's position, speed and glide live in a `Scroller` that its listener keeps alive.
 */
#include "engine/widgets.h"

#include <algorithm>

namespace tesk {

namespace {

constexpr double labelMargin = 8;
constexpr double labelMarginShare = 0.05; // a narrow button has less to spare
constexpr double outlineWidth = 0.7;

Node actAsButton(Node button, std::function<void(bool pressed)> look, ButtonListener listener)
{
    return button.onTouch([=](Touch touch) {
        if (touch.phase == TouchPhase::began)
            button.takeFocus();
        else if (!button.hasFocus())
            return true; // a finger that came down elsewhere

        // Being on top, not merely under the finger: a cover may have come over it since the press.
        const bool onButton = button.isOnTopAt(touch.at);
        // `touch` is a copy, so the phase can be changed for this listener alone. This is what
        // keeps `released` from acting when the finger lifts elsewhere.
        if (touch.phase == TouchPhase::ended && !onButton)
            touch.phase = TouchPhase::cancelled;
        // A finger that slides off and back again sees the button pressed a second time. The end
        // of a touch always restores the normal look.
        look(onButton && (touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved));
        if (listener)
            listener(touch);
        // True ends the round in `Stage::touch`, so listeners further down do not hear of it.
        return true;
    });
}

// Follows the finger, and glides on after it has let go.
class Scroller {
public:
    Scroller(Node view, Node content, Scheduler& clock, double lowest, double highest)
        : view_(view), content_(content), clock_(clock), lowest_(lowest), highest_(highest)
    {
    }

    void follow(const Touch& touch)
    {
        if (touch.phase == TouchPhase::began) {
            view_.takeFocus();
            // A glide still running would go on writing the y that the finger now sets.
            glide_.cancel();
            speed_ = 0;
        } else if (!view_.hasFocus()) {
            return;
        } else if (touch.phase == TouchPhase::moved) {
            drag(touch.at.y - lastY_);
        } else if (clock_.now() - lastTime_ < restTime) {
            // An `outQuad` tween starts at twice its average speed, so a distance of speed * time
            // / 2 makes it set off as fast as the finger went: 0.5 units a millisecond give 0.5 *
            // 600 / 2 = 150 units. A target cut short by the bounds makes for a slower start.
            glide_ = clock_.tween(content_, {.y = bounded(content_.y() + speed_ * glideTime.count() / 2),
                                             .time = glideTime,
                                             .easing = ease::outQuad});
        }
        // Updated last, since the branches above measure from the previous touch.
        lastY_ = touch.at.y;
        lastTime_ = clock_.now();
    }

private:
    static constexpr Ms restTime = 100ms; // a finger that has been still this long does not throw
    static constexpr Ms glideTime = 600ms;

    double bounded(double y) const { return std::clamp(y, lowest_, highest_); }

    void drag(double distance)
    {
        content_.setY(bounded(content_.y() + distance));
        // Two moves at the same time would divide by zero, so the second leaves the speed alone.
        // Otherwise old and new speed are averaged: from rest, 10 units in 20ms give (0 + 0.5) / 2
        // = 0.25.
        if (const Ms elapsed = clock_.now() - lastTime_; elapsed > 0ms)
            speed_ = (speed_ + distance / elapsed.count()) / 2;
    }

    Node view_, content_;
    Scheduler& clock_;
    double lowest_, highest_;
    double lastY_ = 0;
    Ms lastTime_{};
    double speed_ = 0; // units a millisecond
    Task glide_;
};

} // namespace

ButtonListener released(Action action)
{
    return [action = std::move(action)](const Touch& touch) {
        if (touch.phase == TouchPhase::ended)
            action();
    };
}

Node addButton(Node parent, ImageButton button)
{
    const std::string up = button.picture;
    const std::string down = button.pressed.empty() ? up : button.pressed;
    // The pressed picture goes in first so that it, too, is known to be there.
    const Node node = parent.addPicture(down, button.place).setPicture(up).named(button.id);
    return actAsButton(
        node, [=](bool pressed) { node.setPicture(pressed ? down : up); }, button.listener);
}

Node addButton(Node parent, ShapeButton button)
{
    const auto [at, size, pivot] = button.place;
    const Node node = parent.addGroup().moveTo(at).named(button.id);
    // The middle as seen from the pivot, which is the group's origin: a width of 80 gives 40 for a
    // pivot at 0, and 0 for one at 0.5.
    const Vec2 middle{size.x * (0.5 - pivot.x), size.y * (0.5 - pivot.y)};
    // The outline is a larger rectangle behind the fill, so it must be added first. Its radius
    // grows by the same width to keep the rim even at the corners.
    if (button.outline)
        node.addRect(centred(middle, size.x + 2 * outlineWidth, size.y + 2 * outlineWidth), *button.outline,
                     button.cornerRadius + outlineWidth);
    const Node shape = node.addRect({{}, size, pivot}, button.fill, button.cornerRadius);
    // A button 100 wide leaves 5 on each side and so 90 for the label. From 160 upwards the margin
    // stays at 8.
    button.style.width = size.x - 2 * std::min(labelMargin, labelMarginShare * size.x);
    const Node label = node.addText(button.label, button.style, middle).setFill(button.labelColor);

    const auto look = [=](bool pressed) {
        shape.setFill(pressed ? button.pressedFill : button.fill);
        label.setFill(pressed ? button.pressedLabelColor : button.labelColor);
    };
    return actAsButton(node, look, button.listener);
}

Node addScrollView(Node parent, Scheduler& clock, const std::string& id, Rect frame, double contentHeight)
{
    const Node view = parent.addGroup().moveTo({frame.left, frame.top}).named(id);
    // Goes in before the content and so lies under it, catching the finger where the content has
    // gaps.
    view.addTouchArea({0, 0, frame.width, frame.height});
    const Node content = view.addGroup();
    // A frame of 300 with 500 of content scrolls down to -200. Content shorter than the frame
    // gives 0, which fixes it in place and keeps the lower bound from passing the upper one.
    const auto scroller =
        std::make_shared<Scroller>(view, content, clock, std::min(frame.height - contentHeight, 0.0), 0);
    view.onTouch([scroller](const Touch& touch) {
        scroller->follow(touch);
        return true;
    });
    return content;
}

} // namespace tesk
