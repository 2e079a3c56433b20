/*
 * Builds the six arrow buttons once and afterwards only moves them, fades them and swaps their
 * listeners. An ArrowName serves as the index into both the looks and the buttons, so the enum,
 * the table and the array must keep the same order and length. Each button forwards its touches to
 * whatever listener is stored at that moment.
 */
#include "game/hud/arrow.h"

namespace tesk {
namespace {

struct Look {
    const char* id;
    double width, height;
};

// In the order of ArrowName.
constexpr Look looks[] = {{"arrowLeft", 45, 60}, {"arrowRight", 45, 60},   {"arrowBottom", 60, 45},
                          {"arrowTop", 60, 45},  {"arrowReverse", 65, 45}, {"arrowReverseL", 65, 45}};

constexpr double shownAlpha = 0.8;

std::string stemOf(std::size_t arrow)
{
    return std::string("img/UI/") + looks[arrow].id;
}

} // namespace

std::string arrowPicture(ArrowName name)
{
    return stemOf(static_cast<std::size_t>(name)) + ".png";
}

Arrow::Arrow(Node parent)
{
    const Node group = parent.addGroup();
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // Looks the listener up at the time of the touch, so view() can replace it without
        // rebuilding the button. An arrow that was never viewed has an empty listener and ignores
        // the touch.
        const auto forward = [this, i](const Touch& touch) {
            // A copy, because the listener may replace itself.
            if (const ButtonListener listener = buttons_[i].listener)
                listener(touch);
        };
        const std::string stem = stemOf(i);
        buttons_[i].node = addButton(group, ImageButton{.id = looks[i].id,
                                                        .picture = stem + ".png",
                                                        .pressed = stem + "_over.png",
                                                        .place = centred({}, looks[i].width, looks[i].height),
                                                        .listener = forward});
    }
    hide();
}

void Arrow::view(ArrowName name, Vec2 centre, ButtonListener listener)
{
    Button& button = buttons_[static_cast<std::size_t>(name)];
    button.listener = std::move(listener);
    button.node.moveTo(centre).setAlpha(shownAlpha);
}

void Arrow::hide()
{
    // The listener stays stored; the arrow is out of reach because it lies a screen height above
    // its place.
    for (const Button& button : buttons_)
        button.node.hide().setY(-H);
}

} // namespace tesk
