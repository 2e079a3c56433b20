/*
 * Frames the interlude's picture and breaks it up with a burst of noise every six seconds, each
 * burst a set of tweens started together with staggered delays.
 */
#include "game/rooms/story/interlude.h"

namespace tesk::rooms {

namespace {

constexpr Ms burstPeriod = 6000ms;
constexpr double flash = 0.4;

void burst(const Room& room, Node picture, Node noise)
{
    // Read afresh at each burst. The jolt is over after 180 ms and the next burst is 6000 ms off,
    // so this is the resting height.
    const double rest = picture.y();
    room.play(Se::noise_sound);
    room.tween(picture, {.y = rest - 100, .time = 80ms});
    room.tween(picture, {.y = rest, .delay = 100ms, .time = 80ms});

    room.tween(noise, {.y = -40, .time = 80ms});
    room.tween(noise, {.y = 160, .delay = 100ms, .time = 80ms});
    // Lights up for 100 ms and goes dark in the next 100; the last of the three starts at 1100 ms
    // and ends at 1300.
    const auto flicker = [&](Ms delay, std::optional<double> yShown, std::optional<double> yGone) {
        room.tween(noise,
                   {.y = yShown, .alpha = flash, .delay = delay, .time = 100ms, .easing = ease::inBounce});
        room.tween(
            noise,
            {.y = yGone, .alpha = 0, .delay = delay + 100ms, .time = 100ms, .easing = ease::inOutBounce});
    };
    flicker(0ms, {}, {});
    flicker(800ms, -40, 260);
    flicker(1100ms, {}, 160);
}

} // namespace

void buildInterlude(const Room& room, Node picture, Node noise, Ms firstBurst, Toggle grain)
{
    SharedObjects& shared = room.shared();
    room.showWhile(room.borrow(shared.noise), grain, {}, 0.7);
    room.borrow(noise);
    room.overlay(shared.black_kaketeru);
    room.overlay(shared.black_waku2);
    room.hotspot("edge", {0, 0, 140, 320}).says("text16");

    const auto onBurst = [=] {
        grain.set();
        burst(room, picture, noise);
    };
    room.repeat(firstBurst, burstPeriod, onBurst, shared.spriteEventTimerHandler2);
}

} // namespace tesk::rooms
