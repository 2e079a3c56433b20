/*
 * Runs the comment bar on two tasks: a tween that raises it to alpha 1, and a timer, started when
 * the tween completes, that fades it out. A new comment or a hide first cancels both, so an old
 * timer cannot take down a new text. The arrows share the bar's parent group.
 */
#include "game/hud/on_scene.h"

#include "game/services/str.h"

namespace tesk {
namespace {

constexpr Rect barRect{0, 0, W, 55};
constexpr Ms fadeTime = 200ms;
// Longer than a fade, so that a new comment outlasts the fading of the last one.
constexpr Ms holdTime = 250ms;

} // namespace

OnScene::OnScene(Node group, Scheduler& clock, const Str& str)
    : arrow(group), clock_(clock), str_(str), bar_(group.addGroup().hide())
{
    bar_.addRect(barRect).setAlpha(0.8);
    text_ = bar_.addText("", {}, barRect.centre()).setAlpha(0.6);
    setText();
}

void OnScene::viewComment(const std::string& text, std::optional<Ms> time)
{
    cancelPending();
    bar_.show();
    text_.setText(text);
    const auto startHideTimer = [this, time] {
        if (time)
            hideTimer_ = clock_.after(*time, [this] { fadeOut(); });
    };
    // The given time counts from the end of this tween, so 1000 ms starts the fade 1250 ms after
    // the call.
    hold_ = clock_.tween(bar_, {.alpha = 1, .time = holdTime, .onComplete = startHideTimer});
}

void OnScene::hideComment()
{
    cancelPending();
    fadeOut();
}

void OnScene::setText()
{
    text_.setText("", str_.style(15, barRect.width, Align::centre));
}

std::optional<std::string> OnScene::comment() const
{
    return bar_.alpha() > 0 ? std::optional(text_.text()) : std::nullopt;
}

void OnScene::cancelPending()
{
    hideTimer_.cancel();
    hold_.cancel();
}

void OnScene::fadeOut()
{
    clock_.tween(bar_, {.alpha = 0, .time = fadeTime});
}

} // namespace tesk
