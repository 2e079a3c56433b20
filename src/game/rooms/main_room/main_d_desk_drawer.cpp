// The desk's drawers: a key in the upper one, and matches in the lower, which has lost its handle.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

// The drawers are toggles of this visit, so both start shut, while the fitted handle is a flag.
// The lower drawer opens only while both are shut, but the upper one can be opened after it, so
// both can be out at once.
void main_d_desk_drawer(const Room& room)
{
    constexpr double slant = -18;
    const Condition hasHandle = room.is(Flag::main_d_desk_totte);
    const Toggle upper, lower;
    const Condition bothShut = !upper && !lower;
    // With the upper drawer out as well, the matches are neither shown nor reachable.
    const Condition lowerAlone = lower && !upper;

    room.background("img/scene/main_d_desk_drawer.jpg");
    room.overlay("img/scene/main_d_desk_drawer1.jpg", {224, 132.5, 38.5, 38.5}, hasHandle && bothShut);
    room.overlay("img/scene/main_d_desk_drawer3.jpg", {0, 45.5, 379, 274.5}, upper && !lower);
    room.overlay("img/scene/main_d_desk_drawer4.jpg", {0, 49.5, 367, 270.5}, lower);
    // With both out, the picture for the lower drawer is on too, and this one covers it by coming
    // later.
    room.overlay("img/scene/main_d_desk_drawer6.jpg", {0, 47.5, 384.5, 272.5}, upper && lower);
    room.overlay("img/scene/main_d_desk_drawer5.jpg", {254.5, 97.5, 68, 58},
                 upper && room.notTaken(Item::key1));
    room.overlay("img/scene/main_d_desk_drawer2.jpg", {236.5, 143, 65, 51.5},
                 lowerAlone && room.notTaken(Item::match));

    const auto sliding = [=](Toggle drawer) {
        return [=] {
            // A comment stays until it is hidden, so text7 would otherwise remain over the opened
            // drawer.
            if (!drawer)
                room.hideComment();
            room.play(drawer ? Se::desk_close : Se::desk_open);
            drawer.flip();
        };
    };
    const auto fitHandle = [=] {
        room.play(Se::keysasu_sound);
        room.hideComment();
        room.set(Flag::main_d_desk_totte);
        room.useUp(Item::handle);
    };
    room.hotspot("stove", {360, 0, 120, 210}).goesTo(Scene::main_d_stove, steps::turn);
    room.hotspot("upper", turned({130, 80, 190, 72}, slant), !upper).does(sliding(upper));
    // The first reaction that holds wins: with the handle fitted a tap opens, without it the
    // selected handle is fitted, and else text7 is shown. Fitting does not open the drawer; that
    // takes another tap.
    room.hotspot("lower", turned({150, 150, 170, 80}, slant), bothShut)
        .when(hasHandle, sliding(lower))
        .with(Item::handle, fitHandle)
        .says("text7");
    room.hotspot("close_lower", turned({160, 150, 180, 140}, slant), lower).does(sliding(lower));
    room.hotspot("close_upper", turned({160, 110, 190, 130}, slant), upper).does(sliding(upper));
    room.pickUp("key", {230, 75, 110, 100}, Item::key1, upper);
    room.pickUp("match", {225, 125, 90, 80}, Item::match, lowerAlone);
    room.back(Scene::main_d_desk);
}

} // namespace tesk::rooms
