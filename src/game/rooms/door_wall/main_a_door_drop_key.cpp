// The drop bar's padlock: nine push buttons, laid out like the room's lamps, and a shackle to pull.
#include "game/rooms/rooms.h"

#include <algorithm>

namespace tesk::rooms {

namespace {

struct Button {
    int number;
    Rect picture;
    int answer; // 1 when it has to be in
    // Size of the tap area around the picture's centre, whatever the picture's own size.
    Vec2 reach{35, 35};

    Flag flag() const { return nthFlag(Flag::box_switch1, number); }
};

// The lock opens with buttons 1, 4, 5, 7 and 9 in and the other four out.
constexpr Button buttons[] = {
    {1, {178, 186, 36.5, 36.5}, 1}, {2, {149, 152, 42, 39}, 0},     {3, {145, 90.5, 42, 42}, 0},
    {4, {170.5, 51, 46, 46}, 1},    {5, {265, 50, 45.5, 45.5}, 1},  {6, {288, 91, 51.5, 51.5}, 0},
    {7, {290, 149.5, 43, 43}, 1},   {8, {267.5, 186, 37, 37.5}, 0}, {9, {215.5, 51.5, 50, 50}, 1, {38, 40}},
};

// Times both the shackle picture's fade and the wait before the check, so that the two end
// together.
constexpr Ms pullTime = 50ms;

void springOpen(const Room& room, Toggle opening)
{
    // opening is set at 700 ms and the last picture is in 1000 + 250 ms later, at 1950 ms. The
    // cover ends at 2550 ms, which leaves the open lock in view for 600 ms.
    constexpr Ms pause = 700ms;
    room.at(pause, [=] {
        room.play(Se::key_toru_sound2);
        room.hideArrows();
        room.set(Flag::door_drop_padlock);
        room.takeAway(Item::memo);
        opening.set();
    });
    room.coverFor(pause + 1850ms, [=] { room.go(Scene::main_a_door_drop); });
}

} // namespace

void main_a_door_drop_key(const Room& room)
{
    const Toggle pulled, opening;

    room.background("img/scene/main_a_door_drop_key11.jpg");
    room.overlay("img/scene/main_a_door_drop_key0.png", {150, 0, 180, 52}, always,
                 {!pulled, {150ms, 100ms}, {0ms, pullTime}});
    for (const Button& button : buttons) {
        const std::string number = std::to_string(button.number);
        const Condition out = room.is(button.flag(), 0);
        room.overlay("img/scene/main_a_door_drop_key" + number + ".png", button.picture, out,
                     {.with = !opening, .out = {500ms, 250ms}});
        room.hotspot("button" + number, centred(button.picture.centre(), button.reach.x, button.reach.y))
            .does([=] {
                // The sound has to come before the flip, since `out` reads the flag afresh and
                // would then give the opposite answer.
                room.play(out ? Se::padrock1_sound : Se::padrock3_sound);
                room.flip(button.flag());
            });
    }
    room.overlay("img/scene/main_a_door_drop_key10.jpg", screenRect, always, {opening, {500ms, 350ms}});
    room.overlay("img/scene/main_a_door_drop_key.jpg", screenRect, always, {opening, {1000ms, 250ms}});

    // The buttons count as they stand once the shackle is out, and an out shackle cannot be pulled again.
    room.hotspot("shackle", {165, 0, 150, 48}, !pulled).does([=] {
        room.play(Se::padrock2_sound);
        pulled.set();
        room.at(pullTime, [=] {
            // A right combination returns early, so pulled stays set and the shackle cannot be
            // pulled while the lock opens. A wrong one falls through, which puts the shackle back
            // and all nine buttons out.
            if (std::ranges::all_of(buttons, [&](const Button& b) { return room.get(b.flag()) == b.answer; }))
                return springOpen(room, opening);
            pulled.clear();
            for (const Button& button : buttons)
                room.set(button.flag(), 0);
        });
    });
    room.back(Scene::main_a_door_drop, steps::silent);
}

} // namespace tesk::rooms
