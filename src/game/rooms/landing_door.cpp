/*
 * Shows what lies behind a door and moves the player through it, driven by three toggles. The
 * handles flip one; closeBehindPlayer() uses the other two to show the pictures on arrival
 * although the door counts as shut, and then to fade them.
 */
#include "game/rooms/landing_door.h"

namespace tesk {

Fading LandingDoor::swingingShut() const
{
    return {.with = !swinging_, .out = {0ms, 500ms}};
}

void LandingDoor::reveals(const char* path, Place place, Condition when) const
{
    room_.overlay(path, place, (open || justPassed_) && when, swingingShut());
}

void LandingDoor::reveals(Node shared, Condition when) const
{
    room_.overlay(shared, (open || justPassed_) && when, swingingShut());
}

void LandingDoor::addHandles(Area toOpen, Area toClose, Action onSwing) const
{
    const auto swing = [=, *this](bool opens) {
        room_.play(opens ? Se::metaldoor_open_sound : Se::steeldoor_close);
        open.set(opens);
        if (onSwing)
            onSwing();
    };
    const Hotspot opener = room_.hotspot("open_door", toOpen, !open).does([=] { swing(true); });
    room_.hotspot("close_door", toClose, open).does([=] {
        swing(false);
        // From the first closing on, the opening hotspot starts at y 0.
        opener.setTop(0);
    });
}

void LandingDoor::addDoorway(const char* name, Area area, Condition passable, Scene beyond,
                             const Sounds& sounds) const
{
    room_.mayLeadTo(beyond, passable);
    room_.hotspot(name, area, open && passable).does([=, room = room_] {
        room.cover();
        room.go(beyond, sounds);
    });
}

void LandingDoor::closeBehindPlayer(Ms bangTime) const
{
    justPassed_.set();
    // Set by a timer, so that the pictures start out shown and have something to fade from.
    room_.at(0ms, [*this] { swinging_.set(); });
    room_.play(Se::steeldoor_close, bangTime);
    // Outlasts the 500 ms fade by 50 ms; cleared sooner, justPassed_ would cut the pictures off
    // halfway.
    room_.coverFor(550ms, [*this] {
        justPassed_.clear();
        swinging_.clear();
    });
}

} // namespace tesk
