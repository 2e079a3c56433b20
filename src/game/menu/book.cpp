/*
 * Shows paged content as a strip of page groups that a finger drags along one axis. follow() moves
 * the strip with the touch, and release() picks the page to rest on and starts the slide there.
 * Only the current page and its direct neighbours are kept: fillPageWindow() calls newPage for a
 * page that enters this window and removes the one left behind.
 */
#include "game/menu/book.h"

#include <algorithm>

namespace tesk {

Book::Book(Node parent, Scheduler& clock, Settings settings)
    : clock_(clock), settings_(std::move(settings)), page_(std::min(settings_.page_num, getMaxPage())),
      group_(parent.addGroup().named("bookGrp").moveTo(settings_.at))
{
    constexpr Color yellow{1, 1, 0};
    const double helperAlpha = settings_.isDebug ? 0.5 : 0;

    group_.addRect(settings_.back).setAlpha(helperAlpha).setHitTestable(true).swallowTouches();
    strip_ = group_.addGroup().moveTo(offsetOf(page_) * -1);
    sensor_ = group_.addRect(settings_.sensor, yellow).setAlpha(helperAlpha).setHitTestable(true);
    fillPageWindow();
    if (getMaxPage() > 1)
        sensor_.named("bookPages").onTouch([this](const Touch& touch) {
            follow(touch);
            return true;
        });
}

Book::~Book()
{
    clean();
    group_.remove();
}

int Book::getMaxPage() const
{
    // Rounds up: 13 entries at 5 to a page give 17 / 5 = 3 pages. page_content_limit must not be
    // 0.
    return (settings_.total_content_limit + settings_.page_content_limit - 1) / settings_.page_content_limit;
}

void Book::clean()
{
    removeSensor();
    removeTween();
    pages_.clear();
}

void Book::follow(const Touch& touch)
{
    const double finger = settings_.mode == Mode::x ? touch.at.x : touch.at.y;
    if (touch.phase == TouchPhase::began) {
        sensor_.takeFocus();
        removeTween();
        dragStart_ = finger;
    } else if (!sensor_.hasFocus()) {
        return;
    } else if (touch.phase == TouchPhase::moved) {
        strip_.moveTo(strip_.position() + along(finger - dragLast_));
    } else {
        release(finger - dragStart_);
    }
    dragLast_ = finger;
}

void Book::release(double drag)
{
    const auto [time, threshold] = settings_.moveTransition;
    // A negative drag goes on a page: with a threshold of 50, -60 turns to the next page, and 20
    // slides back to the same one.
    const int step = drag < -threshold ? 1 : drag > threshold ? -1 : 0;
    const int before = page_;
    page_ = std::clamp(page_ + step, 1, getMaxPage());
    fillPageWindow();

    const Vec2 rest = offsetOf(page_) * -1;
    Tween move{.x = rest.x, .y = rest.y, .time = time, .easing = ease::outExpo};
    if (page_ != before && settings_.moveOnStartLsn)
        move.onStart = [this] { settings_.moveOnStartLsn(page_); };
    move_ = clock_.tween(strip_, move);
}

void Book::fillPageWindow()
{
    // release() moves by one page at most, so only a page two away can have left the window: going
    // from 3 to 4 drops page 2.
    for (const int far : {page_ - 2, page_ + 2})
        if (const auto dropped = pages_.extract(far))
            dropped.mapped().remove();

    for (int page = std::max(page_ - 1, 1); page <= std::min(page_ + 1, getMaxPage()); ++page)
        if (!pages_.contains(page)) {
            pages_[page] = strip_.addGroup().moveTo(offsetOf(page));
            settings_.newPage(pages_[page], page);
        }
}

Vec2 Book::along(double distance) const
{
    return settings_.mode == Mode::x ? Vec2{distance, 0} : Vec2{0, distance};
}

} // namespace tesk
