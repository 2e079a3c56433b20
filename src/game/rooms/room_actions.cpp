// The half of `Room` that handlers use: moves, items, timed steps and cut-scenes.
#include "game/hud/on_panel.h"
#include "game/hud/on_scene.h"
#include "game/hud/sub_button.h"
#include "game/inventory/item_panel.h"
#include "game/menu/general_menu_panel.h"
#include "game/record/record.h"
#include "game/rooms/visit.h"
#include "game/services/scenes.h"
#include "game/services/sound.h"
#include "game/services/str.h"

namespace tesk {

namespace {

constexpr Ms barSlideTime = 500ms;

void slideBars(const Room& room, double upperY, double lowerY)
{
    room.tween(room.shared().black_ue, {.y = upperY, .time = barSlideTime});
    room.tween(room.shared().black_sita, {.y = lowerY, .time = barSlideTime});
}

// Arrows and touch come back before `then` runs, so a `then` that hides or covers something has
// the last word. It may be empty.
void resumePlayAt(const Room& room, Ms time, Action then)
{
    room.at(time, [=] {
        room.showArrows();
        room.uncover();
        if (then)
            then();
    });
}

} // namespace

void Room::go(Scene scene, const Sounds& sounds) const
{
    play(sounds);
    slideTo(scene, SceneEffect::none, 0ms);
}

void Room::mayLeadTo(Scene scene, Condition when) const
{
    visit_->exits.push_back({scene, when});
}

// An item with a flag of its own counts as on offer while that flag is unset; one without a flag
// is on offer always.
void Room::mayGive(Item item) const
{
    const std::optional<Flag> flag = itemFlag(item);
    visit_->gifts.push_back({item, flag ? !is(*flag) : always});
}

void Room::slideTo(Scene scene, SceneEffect effect, Ms time) const
{
    if (visit_->isOver)
        return;
    visit_->movedOn = true;
    services().scenes.go(scene, effect, time);
}

// A delayed sound comes back here with no delay, so `isOver` is tested when it is due: a sound
// asked for 100 ms ahead stays silent if the visit ends at 60 ms.
void Room::play(Se effect, Ms delay, int repeats) const
{
    if (delay > 0ms)
        at(delay, [=, *this] { play(effect, 0ms, repeats); });
    else if (!visit_->isOver)
        services().sound.play(effect, repeats);
}

void Room::play(const Sounds& sounds, Ms delay) const
{
    for (const Se effect : sounds)
        play(effect, delay);
}

void Room::comment(const char* key) const
{
    if (!visit_->isOver)
        services().onScene.viewComment(services().str.text(key));
}

void Room::hideComment() const
{
    if (!visit_->isOver)
        services().onScene.hideComment();
}

// Only the panels depend on the visit still running. The flag and the item go into the record
// either way, so a gain from a late step is not lost.
void Room::give(Item item, const Gain& gain) const
{
    if (!visit_->isOver) {
        if (gain.picture.empty())
            services().onPanel.getItem(item, gain.size, gain.onDismissed);
        else
            services().onPanel.getItem(gain.picture, gain.size, gain.name, gain.onDismissed);
        services().menu.hidePanel();
        if (gain.closesItemBar)
            services().itemPanel.hide();
    }
    // An item without a flag of its own needs `gain.flag`, or `setsFlag` off; otherwise `value()`
    // throws.
    if (gain.setsFlag)
        set(gain.flag ? *gain.flag : itemFlag(item).value());
    hold(item);
    play(gain.sound);
}

void Room::obtain(Item item) const
{
    services().record.obtain(item);
    services().itemPanel.load();
}

void Room::hold(Item item) const
{
    services().record.addItem(item);
    services().itemPanel.load();
}

void Room::takeAway(Item item) const
{
    services().itemPanel.removeData(item);
    services().itemPanel.load();
}

void Room::useUp(Item item) const
{
    takeAway(item);
    closePanels();
}

// The condition is tested once, at the call, and nothing tests it later. A tool with two uses
// stays after the first and goes when the second finds the first done.
void Room::retire(Item tool, const Condition& otherUsesDone) const
{
    if (otherUsesDone)
        takeAway(tool);
}

void Room::closePanels() const
{
    if (visit_->isOver)
        return;
    services().itemPanel.hide();
    services().menu.hidePanel();
}

void Room::openItemBar() const
{
    if (!visit_->isOver)
        services().itemPanel.show();
}

void Room::at(Ms time, Action step) const
{
    services().clock.after(time, handler(std::move(step)));
}

// With `first` 7000 ms and `period` 6000 ms the step runs at 7, 13 and 19 seconds. `slot` is kept
// by reference and holds first the delay, then the periodic task, so it must outlive both and
// serve one repeat at a time.
void Room::repeat(Ms first, Ms period, Action step, Task& slot) const
{
    slot = services().clock.after(first, [=, *this, &slot] {
        // Stored before the first step runs, so a step that cancels `slot` stops the repeats as
        // well.
        slot = services().clock.every(period, handler(step));
        handler(step)();
    });
    onLeave([&slot] { slot.cancel(); });
}

void Room::tween(Node node, Tween tween) const
{
    if (visit_->isOver)
        return;
    // Finished motions go first, or the list would grow with each tween of a long visit.
    std::erase_if(visit_->motions, [](const Visit::Motion& motion) { return !motion.task.isPending(); });
    visit_->motions.push_back({node, tween.alpha.has_value(), services().clock.tween(node, tween)});
}

void Room::fadeTo(Node node, double alpha, Span span) const
{
    tween(node, {.alpha = alpha, .delay = span.delay, .time = span.time});
}

// Holding the visit by shared pointer keeps it alive until the action has run. The refresh
// afterwards lets the `showWhile` bindings see what the action changed; state changed outside a
// handler waits for the next refresh.
Action Room::handler(Action action) const
{
    return [visit = visit_, action = std::move(action)] {
        action();
        visit->refresh();
    };
}

void Room::onLeave(Action action) const
{
    visit_->leaveActions.push_back(std::move(action));
}

bool Room::isOver() const
{
    return visit_->isOver;
}

void Room::cover() const
{
    if (!visit_->isOver)
        services().onPanel.showCover();
}

void Room::uncover() const
{
    if (!visit_->isOver)
        services().onPanel.hideCover();
}

void Room::coverFor(Ms time, Action then) const
{
    cover();
    resumePlayAt(*this, time, std::move(then));
}

void Room::beginCutScene() const
{
    cover();
    slideBars(*this, ScreenClass::black_ue_y_animation, shared().screen.black_sita_y_animation);
    showButtons(false);
    hideArrows();
    closePanels();
}

// With `time` 3000 ms and `lag` 500 ms, bars and buttons start back at 3000, and arrows and touch
// return at 3500, as the 500 ms slide ends.
void Room::endCutScene(Ms time, Action then, Ms lag) const
{
    at(time, [*this] {
        slideBarsBack();
        showButtons(true);
    });
    resumePlayAt(*this, time + lag, std::move(then));
}

void Room::slideBarsBack() const
{
    slideBars(*this, ScreenClass::black_ue_y_default, shared().screen.black_sita_y_default);
}

void Room::showButtons(bool shown) const
{
    if (visit_->isOver)
        return;
    RoomServices& s = services();
    shown ? s.itemPanel.viewItemPanelBtn() : s.itemPanel.hideItemPanelBtn();
    shown ? s.menu.viewGeneralMenuBtn() : s.menu.hideGeneralMenuBtn();
    shown ? s.subButton.view() : s.subButton.hide();
}

} // namespace tesk
