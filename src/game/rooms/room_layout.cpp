// The half of `Room` with which a scene is described: conditions, pictures and arrows.
#include "game/hud/on_scene.h"
#include "game/inventory/item_panel.h"
#include "game/record/record.h"
#include "game/rooms/visit.h"
#include "game/services/scenes.h"

namespace tesk {

namespace {

// `bottom` has no case of its own and shares the default with names such as `reverseL`; `arrow`
// takes a centre for any other place.
Vec2 usualPlace(ArrowName name)
{
    switch (name) {
    case ArrowName::left: return {24, 160};
    case ArrowName::right: return {456, 160};
    case ArrowName::top: return {240, 24};
    default: return {30, 240};
    }
}

} // namespace

RoomServices& Room::services() const
{
    return visit_->services;
}
SharedObjects& Room::shared() const
{
    return services().shared;
}

Condition Room::is(Flag flag, int value) const
{
    // By `get`, so that a flag missing from an old or damaged record is one that has not been set.
    return Condition([&record = services().record, flag, value] { return record.get(flag) == value; });
}

// Counts down: `allSet(f, 2)` is the second flag, then the first, then `always` for a count of 0.
// `count` must not be negative.
Condition Room::allSet(Flag first, int count) const
{
    return count == 0 ? always : is(nthFlag(first, count)) && allSet(first, count - 1);
}

Condition Room::notTaken(Item item) const
{
    return !is(itemFlag(item).value());
}

Condition Room::selected(Item item) const
{
    return Condition([&bar = services().itemPanel, item] { return bar.getSelectItemNum() == item; });
}

bool Room::cameFrom(Scene scene) const
{
    return services().scenes.previous() == scene;
}
int Room::get(Flag flag) const
{
    return services().record.get(flag);
}
void Room::set(Flag flag, int value) const
{
    services().record.set(flag, value);
}
void Room::flip(Flag flag) const
{
    set(flag, get(flag) == 0);
}

Node Room::pictures() const
{
    return visit_->pictures;
}
Node Room::background(const char* path) const
{
    return pictures().addPicture(path, fullScreen);
}

Node Room::overlay(const std::string& path, Place place, Condition when, Fading fading) const
{
    return showWhile(pictures().addPicture(path, place), when, fading);
}

Node Room::lamp(const char* path, Place place, Flag lightSwitch) const
{
    return overlay(path, place, is(lightSwitch));
}

// Notes place and scale as they are at the call, so borrow before moving the object. `parkedY`
// replaces the noted height where the present one is not the resting one.
Node Room::borrow(Node shared, std::optional<double> parkedY) const
{
    visit_->loans.push_back({shared, {shared.x(), parkedY.value_or(shared.y())}, shared.scale()});
    return shared;
}

Node Room::overlay(Node shared, Condition when, Fading fading) const
{
    return showWhile(borrow(shared), when, fading);
}

Node Room::emitter(Node shared, double y, double alpha, Condition when, std::optional<double> parkedY) const
{
    return showWhile(borrow(shared, parkedY).setY(y), when, {}, alpha);
}

// Acts only when a condition changes, which leaves the scene free to animate the object in between.
Node Room::showWhile(Node node, Condition when, Fading fading, double alpha) const
{
    // Each refresh compares both conditions with their last values. `when` decides whether the
    // node belongs in the scene, `fading.with` whether it is faded in; it shows at `alpha` only
    // when both hold.
    visit_->bindings.push_back([=, *this, was = bool(when), wasIn = bool(fading.with)]() mutable {
        const bool now = bool(when), nowIn = bool(fading.with);
        const Span span = nowIn ? fading.in : fading.out;
        const double target = now && nowIn ? alpha : 0;
        if (now != was || nowIn != wasIn) {
            // A fade still under way would go on writing alpha over the new value.
            visit_->stopFading(node);
            // Only a change of `fading.with` while `when` holds is faded; a change of `when` takes
            // effect at once. With spans {0, 600} in and {100, 400} out, the node fades in over
            // 600 ms, and later waits 100 ms and fades out over 400.
            if (now && was && span.time > 0ms)
                fadeTo(node, target, span);
            else
                node.setAlpha(target);
        }
        was = now;
        wasIn = nowIn;
    });
    return node.setAlpha(when && fading.with ? alpha : 0);
}

// The arrow is kept with the visit, so `showArrows` can bring it back after `hideArrows`. Adding
// one shows them all, so a scene that starts without arrows hides them after its last `arrow`.
void Room::arrow(ArrowName name, Action action, std::optional<Vec2> centre) const
{
    visit_->arrows.push_back({name, centre.value_or(usualPlace(name)), std::move(action)});
    showArrows();
}

void Room::back(Scene scene, const Sounds& sounds) const
{
    mayLeadTo(scene);
    // `*this` is copied because the `Room` given to a builder is a temporary, gone before the
    // arrow is pressed.
    arrow(ArrowName::bottom, [=, *this] { go(scene, sounds); });
}

void Room::up(Scene scene) const
{
    mayLeadTo(scene);
    arrow(ArrowName::top, [=, *this] { go(scene, steps::zoom); });
}

void Room::turns(Scene left, Scene right, const Sounds& sounds) const
{
    mayLeadTo(left);
    mayLeadTo(right);
    arrow(ArrowName::left, [=, *this] { go(left, sounds); });
    arrow(ArrowName::right, [=, *this] { go(right, sounds); });
}

void Room::hideArrows() const
{
    if (!visit_->isOver)
        services().onScene.arrow.hide();
}

void Room::showArrows() const
{
    for (const auto& [name, centre, action] : visit_->arrows)
        services().onScene.arrow.view(name, centre, released(handler(action)));
}

} // namespace tesk
