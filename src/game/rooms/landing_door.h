// A landing door of the elevator, from either side. Whether it is open is never stored.
#pragma once

#include "game/rooms/room.h"

namespace tesk {

class LandingDoor {
public:
    explicit LandingDoor(const Room& room, bool startsOpen = false) : open(startsOpen), room_(room) {}

    const Toggle open;

    // Pictures that show through the open door, and fade as it swings shut behind the player.
    void reveals(const char* path, Place place, Condition when = always) const;
    void reveals(Node shared, Condition when = always) const;

    // The hotspots that open and close it. `onSwing` runs after either.
    void addHandles(Area toOpen, Area toClose, Action onSwing = {}) const;
    // The way through, in either direction. The cover stays on for the scene beyond to lift.
    void addDoorway(const char* name, Area area, Condition passable, Scene beyond,
                    const Sounds& sounds) const;
    // The arrival on the other side.
    void closeBehindPlayer(Ms bangTime) const;

private:
    Fading swingingShut() const;

    Room room_;
    Toggle justPassed_, swinging_;
};

} // namespace tesk
