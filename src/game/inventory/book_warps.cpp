/*
 * Plays the two timed departures from the open book: the controls go first, then tweens and timers
 * move the shared spreads, and the last tween to finish changes the scene. The caller must already
 * have put the right spread on show, book7 for the interlude and book8 for the true ending. The
 * spreads outlive the close-up, so their scale and place have to be restored afterwards.
 */
#include "game/inventory/book_warps.h"

#include "game/hud/shared_objects.h"
#include "game/hud/util.h"
#include "game/services/scenes.h"

namespace tesk {

// The place of book8 is read once, before a warp can move it, and from `around_`, since the
// argument has been moved from by then. That relies on `around_` being declared before
// `spreadPosition_`.
BookWarps::BookWarps(CloseUp& closeUp, Surroundings surroundings)
    : closeUp_(closeUp), clock_(closeUp.clock), sound_(closeUp.sound), around_(std::move(surroundings)),
      spreadPosition_(around_.shared.book8.position())
{
}

void BookWarps::toInterlude(bool isFirstTime)
{
    const SharedObjects& shared = around_.shared;
    hideHud();
    sound_.BGMStop(Bgm::dark, isFirstTime ? 100ms : 800ms);
    sound_.BGMStop(Bgm::drone, 500ms);

    const auto zoomIn = [this, &shared] {
        sound_.play(Se::warp);
        clock_.tween(shared.book7, {.xScale = 5, .yScale = 5, .time = 3200ms});
        // The curtain is closed at 2500 + 800 = 3300 ms, just after the zoom ends at 3200 ms, so
        // the scene changes behind black.
        clock_.tween(shared.black_back2, {.alpha = 1, .delay = 2500ms, .time = 800ms, .onComplete = [this] {
                                              arrive(Scene::title_room);
                                          }});
    };
    if (isFirstTime)
        clock_.after(1500ms, zoomIn);
    else
        zoomIn();
}

void BookWarps::toTrueEnd(Slot slot)
{
    const Node spread = around_.shared.book8;
    // Each picture is added on top of the ones before it and starts hidden, so it fades in over
    // its predecessor, which need not be removed.
    const auto fadeIn = [this](const char* picture, Ms delay, Ms time, Action then = {}) {
        clock_.tween(closeUp_.group().addPicture(picture, fullScreen).hide(),
                     {.alpha = 1, .delay = delay, .time = time, .onComplete = std::move(then)});
    };
    hideHud();
    sound_.BGMStop(Bgm::dark, 800ms);

    // The spread has settled by 1000 + 1500 = 2500 ms and rests for a second before it fades out
    // under the first picture.
    clock_.tween(spread, {.y = H / 2 - 52, .xScale = 1.5, .yScale = 1.5, .delay = 1000ms, .time = 1500ms});
    clock_.tween(spread, {.alpha = 0, .delay = 3500ms, .time = 700ms});
    fadeIn("img/item/item_book15.jpg", 3500ms, 800ms);
    clock_.after(slot == Slot::page1 ? 4500ms : 3700ms, [this] {
        sound_.BGMStop(Bgm::drone, 500ms);
        sound_.play(Se::warp2);
    });
    fadeIn("img/item/item_book16.jpg", 5000ms, 800ms);
    fadeIn("img/item/item_book17.jpg", 6500ms, 1000ms);
    // The ending opens on this same picture.
    fadeIn("img/scene/title_room.jpg", slot == Slot::page1 ? 9000ms : 9900ms, 2500ms,
           [this] { arrive(Scene::true_end); });
}

void BookWarps::restoreSpreads() const
{
    // Only the scale of book7 is changed by a warp, but book8 is moved as well. Visibility is left
    // to the caller.
    around_.shared.book7.setScale({1, 1});
    around_.shared.book8.setScale({1, 1}).moveTo(spreadPosition_);
}

void BookWarps::hideHud()
{
    around_.util.disableScreen(true);
    closeUp_.overlay.hide_removeItemBtn();
    closeUp_.overlay.hideName();
    closeUp_.overlay.hideComment();
    closeUp_.bar.hideItemPanelBtn();
    closeUp_.bar.hideItemPanelContent();
    closeUp_.bar.hideItemPanelCover();
    around_.shared.parkBars();
    around_.hideOtherControls();
}

// The room that is left closes the item bar, and the book with it.
void BookWarps::arrive(Scene scene)
{
    around_.scenes.go(scene);
    // `hideHud` took the close button away, and the next close-up needs it. The name needs no such
    // step, as setting it shows it.
    closeUp_.overlay.view_removeItemBtn();
}

} // namespace tesk
