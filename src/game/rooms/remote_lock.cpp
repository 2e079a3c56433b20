/*
 * Turns a press of the wall switch into a timed sequence: flash, lamp, door. The constructor
 * builds the condition for the remote control once, and press() tests it at each press, then sets
 * `pressed_`, `unlocked` and `open` in turn. The Fading methods tie a scene's pictures to those
 * toggles, so their delays and the times in press() must be changed together.
 */
#include "game/rooms/remote_lock.h"

namespace tesk {

namespace {

constexpr Ms beat = 50ms; // between one step and the next
constexpr Ms flashTime = 50ms;
constexpr Ms glowTime = 350ms;

Condition remoteIsSetTo(const Room& room, std::string_view pattern)
{
    Condition all = room.is(Flag::rimokon_onoff) && room.is(Flag::rimokon_battery);
    for (int n = 1; const char wanted : pattern) {
        // A '?' adds no test but still uses up its switch, so "1?0" asks for switch 1 on and
        // switch 3 off.
        if (wanted != '?')
            all = all && room.is(nthFlag(Flag::rimokon_switch1, n), wanted - '0');
        ++n;
    }
    return all;
}

} // namespace

RemoteLock::RemoteLock(const Room& room, std::string_view pattern, Ms openingTime)
    : room_(room), matches_(remoteIsSetTo(room, pattern)), openingTime_(openingTime)
{
}

Fading RemoteLock::flash() const
{
    return {pressed_, {0ms, flashTime}, {beat, glowTime}};
}
Fading RemoteLock::lamp() const
{
    return {unlocked, {beat, glowTime}, {250ms, 50ms}};
}
Fading RemoteLock::whileOpen(Ms closingTime) const
{
    return {open, {beat, openingTime_}, {beat, closingTime}};
}
Fading RemoteLock::whileShut(Ms closingTime) const
{
    return {!open, {beat, closingTime}, {beat, openingTime_}};
}

void RemoteLock::addSwitch(Area area, Condition reachable) const
{
    // Captures a copy, because the scene's lock is a local that is gone by the time of a tap.
    room_.hotspot("switch", area, reachable).does([*this] { press(); });
}

void RemoteLock::addCloser(Area area) const
{
    room_.hotspot("close_box", area, open).does([*this] {
        room_.play(Se::metaldoor_tyotto_sound);
        shut();
    });
}

void RemoteLock::shut() const
{
    unlocked.clear();
    open.clear();
}

void RemoteLock::press() const
{
    room_.play(Se::switch_);
    pressed_.set();
    Ms release = flashTime;
    // An unlocked box, or a wrong pattern, gets just the flash: released at 50ms, uncovered at
    // 100ms.
    if (!unlocked && matches_) {
        // The door waits for the lamp to be fully lit, at 50 + 50 + 350 = 450ms. With an
        // openingTime_ of 200ms the switch is released at 700ms and the cover lifts at 750ms.
        const Ms swing = flashTime + beat + glowTime;
        room_.closePanels();
        room_.play(Se::pi_sound, flashTime);
        room_.at(flashTime, [*this] { unlocked.set(); });
        room_.play(Se::metaldoor_open_sound, swing);
        room_.at(swing, [*this] { open.set(); });
        release = swing + beat + openingTime_;
    }
    room_.at(release, [*this] { pressed_.clear(); });
    room_.coverFor(release + beat);
}

} // namespace tesk
