// The drawer's dial, which has to pass through the nine positions that the plaque shows.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

namespace {

constexpr int answer_kakudo[] = {0, 90, 0, 270, 0, 90, 180, 90, 0};
constexpr Ms turnTime = 450ms;

struct Dial {
    int kakudo = 0;                    // degrees clockwise, never wrapped
    std::size_t answer_kakudo_num = 2; // the next position to reach, from 1; at rest it is on the first
    Task turn;

    // Whether the position just reached completes the sequence. A wrong one counts for nothing.
    bool completesAnswer()
    {
        const bool right = (kakudo % 360 + 360) % 360 == answer_kakudo[answer_kakudo_num - 1];
        if (right && answer_kakudo_num == std::size(answer_kakudo))
            return true;
        answer_kakudo_num = right ? answer_kakudo_num + 1 : 1;
        return false;
    }
};

} // namespace

void main_b_left_key(const Room& room)
{
    const auto dial = std::make_shared<Dial>();
    const Toggle solved;
    const Fading untilSolved{.with = !solved, .out = {0ms, 300ms}};

    room.background("img/scene/main_b_box_key.jpg");
    const Node pointer = room.overlay("img/scene/main_b_box_key.png", centred({240, 136.5}, 110, 110));
    room.overlay("img/UI/btn_lrft.png", centred({172, 80}, 40, 60), always, untilSolved);
    room.overlay("img/UI/btn_right.png", centred({308, 80}, 40, 60), always, untilSolved);

    const Action test = room.handler([=] {
        if (!dial->completesAnswer())
            return;
        room.play(Se::lever_sound);
        room.set(Flag::main_b_left_key);
        room.takeAway(Item::scope);
        room.hideArrows();
        solved.set();
        room.coverFor(1000ms, [=] { room.go(Scene::main_b_left); });
    });
    const auto turn = [=](int degrees) {
        if (dial->turn.isPending())
            return;
        room.play(Se::pipe_sound);
        dial->kakudo += degrees;
        dial->turn = room.services().clock.tween(
            pointer, {.rotation = dial->kakudo, .time = turnTime, .onComplete = test});
    };
    room.hotspot("left", {120, 20, 120, 220}).does([=] { turn(-90); });
    room.hotspot("right", {240, 20, 120, 220}).does([=] { turn(+90); });
    room.back(Scene::main_b_left, steps::silent);
    room.onLeave([=] { dial->turn.cancel(); });
}

} // namespace tesk::rooms
