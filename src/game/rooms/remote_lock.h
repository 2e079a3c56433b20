// The lock of the four wall boxes: its switch opens the box while the remote control is set to its pattern.
// Nothing of it is stored, so every visit starts with the box shut.
#pragma once

#include "game/rooms/room.h"

#include <string_view>

namespace tesk {

class RemoteLock {
public:
    // The pattern has '0' or '1' for each of the eight switches, or '?' for one that does not matter.
    RemoteLock(const Room& room, std::string_view pattern, Ms openingTime = 200ms);

    // From the moment the pattern is accepted, and from the moment the door swings.
    const Toggle unlocked, open;

    // For the pictures of the pressed switch, of the lamp, and of whatever the open door shows or hides.
    Fading flash() const;
    Fading lamp() const;
    Fading whileOpen(Ms closingTime) const;
    Fading whileShut(Ms closingTime) const;

    void addSwitch(Area area, Condition reachable = always) const;
    void addCloser(Area area) const;
    // Without a sound.
    void shut() const;

private:
    void press() const;

    Room room_;
    Condition matches_;
    Ms openingTime_;
    Toggle pressed_;
};

} // namespace tesk
