/*
 * Holds the close-up overlay above the screen and slides it to y = 0 to show it. `build` fills the
 * content group from outside, and may leave an undo action in `hideOnComplete` for what it changed
 * elsewhere. Both `view` and `hide` run that action before going on, so one item's changes do not
 * leak into the next.
 */
#include "game/inventory/focus_item.h"

#include "engine/widgets.h"
#include "game/services/sound.h"
#include "game/services/str.h"

#include <utility>

namespace tesk {
namespace {

// Where the pictures stand: a touch there never closes the close-up.
constexpr Place shield = centred({W / 2, 110}, 200, 200);
constexpr Ms commentTime = 1600ms;
constexpr Ms commentFadeTime = 200ms;

} // namespace

FocusItem::FocusItem(Node parent, Scheduler& clock, Sound& sound, const Str& str)
    : clock_(clock), sound_(sound), str_(str), group_(parent.addGroup().setY(-H))
{
    group_.addRect(fullScreen).setAlpha(0.8).named("itemBackdrop").onRelease([this] { close(); });
    // Added after the backdrop so that it lies over it and catches touches near the pictures
    // before they can close the overlay.
    group_.addTouchArea(shield).swallowTouches();
    closeButton_ = addButton(group_, {.id = "hideItemBtn",
                                      .picture = "img/itemPanel/peke_w_5050.png",
                                      .pressed = "img/itemPanel/peke_over_5050.png",
                                      .place = centred({455, 25}, 50, 50),
                                      .listener = released([this] { close(); })});
    setText();
    content_ = group_.addGroup();
}

void FocusItem::view(Item item)
{
    hideComment();
    group_.setY(0);
    // The undo of the last item must run before `build`, which may store a new one in the same
    // place.
    cleanUp();
    build(item);
}

void FocusItem::hide()
{
    hideComment();
    cleanUp();
    group_.setY(-H);
    content_.removeChildren();
}

void FocusItem::viewName(const std::string& name)
{
    name_.setText(name).show();
}

void FocusItem::hideName()
{
    name_.hide();
}

void FocusItem::viewComment(const std::string& comment)
{
    // A fade still running from an earlier comment would make the new one vanish too soon. Each
    // comment is full for 1600 ms and gone at 1800 ms.
    commentFade_.cancel();
    // The content group is added after the texts and would otherwise cover the comment.
    comment_.toFront().setText(comment).show();
    commentFade_ = clock_.tween(comment_, {.alpha = 0, .delay = commentTime, .time = commentFadeTime});
}

void FocusItem::hideComment()
{
    commentFade_.cancel();
    comment_.hide();
}

void FocusItem::setText()
{
    const auto renew = [this](Node& text, const char* id, double size, double top) {
        // The style is fixed when a text is made, so a change of font means making it anew. The
        // new texts are empty and hidden until the next name or comment.
        text.remove();
        text = group_.addText("", str_.style(size, W, Align::centre), {W / 2, top}, anchor::top);
        text.named(id).hide();
    };
    renew(name_, "itemName", 20, 182);
    renew(comment_, "itemText", 16, 10);
}

// The item stays selected, so one more tap on its icon opens it again.
void FocusItem::close()
{
    sound_.play(Se::button_sound);
    // `hide` leaves the focus item alone, so it is cleared here.
    focus_ = Item::none;
    hide();
}

void FocusItem::cleanUp()
{
    // The slot is emptied before the action runs, so an action that leads back here does not run
    // twice.
    if (const Action pending = std::exchange(hideOnComplete, {}))
        pending();
}

} // namespace tesk
