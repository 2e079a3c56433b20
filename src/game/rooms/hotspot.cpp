/*
 * Makes areas of a room touchable and decides what a touch on them does. Room::hotspot adds a
 * touch node, a binding that puts it in place or parks it, and a listener, all sharing one State
 * with the Hotspot it returns. The chained calls append reactions to that State, and a touch runs
 * the first reaction whose condition holds, so the order of chaining is the order of priority.
 */
#include "game/rooms/visit.h"

#include <algorithm>

namespace tesk {

namespace {

// A disabled hotspot keeps its node and reactions and is moved this far above the screen, out of
// reach of touches.
constexpr double parkedY = -3 * H;

} // namespace

struct Hotspot::State {
    struct Reaction {
        Condition condition;
        std::function<void(const Touch&)> listener;
    };

    Node node;
    Condition enabled;
    double y; // while it is enabled
    std::vector<Reaction> reactions{};

    void hear(const Touch& touch) const
    {
        // The phase plays no part in the choice: react() tests it inside the listener. An earlier
        // reaction that waits for the end of a touch therefore also swallows the press that a
        // later onPress or jiggles would have heard.
        const auto first = std::ranges::find_if(reactions, [](auto& r) { return bool(r.condition); });
        if (first != reactions.end())
            first->listener(touch);
    }
};

Hotspot Room::hotspot(const std::string& name, Area area, Condition enabled) const
{
    const Node node = visit_->hotspots.addTouchArea(area.place).setRotation(area.rotation).named(name);
    const auto state = std::make_shared<Hotspot::State>(Hotspot::State{node, enabled, node.y()});
    // Reads state->y at each run, so a new top from setTop() shows when the bindings next run.
    visit_->bindings.push_back([=] { node.setY(enabled ? state->y : parkedY); });
    node.onTouch([visit = visit_, state](const Touch& touch) {
        state->hear(touch);
        // Comes after the reaction, so that it sees the flags and toggles just changed.
        visit->refresh();
        return true;
    });
    return {*this, state};
}

void Room::zoom(const char* name, Area area, Scene scene, Condition enabled) const
{
    hotspot(name, area, enabled).goesTo(scene, steps::zoom);
}

void Room::pickUp(const char* name, Area area, Item item, Condition reachable, Vec2 size) const
{
    hotspot(name, area, reachable && notTaken(item)).does([=, *this] { give(item, {.size = size}); });
}

const Hotspot& Hotspot::react(Condition condition, TouchPhase phase, Action action) const
{
    state_->reactions.push_back({condition, [=](const Touch& touch) {
                                     if (touch.phase == phase)
                                         action();
                                 }});
    return *this;
}

const Hotspot& Hotspot::when(Condition condition, Action action) const
{
    return react(condition, TouchPhase::ended, action);
}
const Hotspot& Hotspot::with(Item selected, Action action) const
{
    return when(room_.selected(selected), action);
}
const Hotspot& Hotspot::does(Action action) const
{
    return when(always, action);
}
const Hotspot& Hotspot::onPress(Action action) const
{
    return react(always, TouchPhase::began, action);
}

const Hotspot& Hotspot::goesTo(Scene scene, const Sounds& sounds) const
{
    // Announced under the hotspot's own condition; those of reactions chained before this one are
    // not considered.
    room_.mayLeadTo(scene, state_->enabled);
    return does([=, room = room_] { room.go(scene, sounds); });
}

const Hotspot& Hotspot::says(const char* key) const
{
    return does([=, room = room_] { room.comment(key); });
}

const Hotspot& Hotspot::jiggles(Toggle pressed, const Sounds& rattle, Action also) const
{
    state_->reactions.push_back({always, [=, room = room_, node = state_->node](const Touch& touch) {
                                     // Each phase other than began clears the toggle.
                                     pressed.set(touch.phase == TouchPhase::began);
                                     if (!bool(pressed))
                                         return;
                                     node.takeFocus(); // or a finger that slips off would leave it pressed
                                     room.play(rattle);
                                     if (also)
                                         also();
                                 }});
    return *this;
}

void Hotspot::setTop(double top) const
{
    state_->y = top;
}

} // namespace tesk
