/*
 * Checks timers, repeating tasks and tweens on the engine's clock, and the easing curves. The
 * clock moves only through wait(), and callbacks due within one step run in order of time, each
 * seeing its own due time as now(). Callbacks capture locals by reference, so a test must run or
 * cancel them before those locals go out of scope.
 */
#include "engine_fixture.h"

namespace tesk {
namespace {

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, AChainLandsOnItsMillisecondAtAnyStepSize)
{
    // The last step is longer than the whole chain, so timers and tweens created inside callbacks
    // must still run within the same advance.
    for (const Ms step : {1ms, 7ms, 33ms, 5000ms}) {
        const Node box = root.addRect(screenRect);
        const Ms start = clock.now();
        Ms end{};
        double xMidway = 0;
        const auto goBack = [&] {
            clock.tween(box,
                        {.x = 0, .delay = 11ms, .time = 200ms, .onComplete = [&] { end = clock.now(); }});
            clock.after(61ms, [&] { xMidway = box.x(); });
        };
        clock.after(105ms, [&] { clock.tween(box, {.x = 100, .time = 350ms, .onComplete = goBack}); });

        while (clock.nextDue())
            wait(step);
        // 105 + 350 + 11 + 200 = 666ms.
        EXPECT_EQ(end - start, 666ms) << step.count();
        // The way back starts 11ms after goBack, so at 61ms it has run 50 of its 200ms, and x has
        // gone a quarter of the way from 100 to 0.
        EXPECT_EQ(xMidway, 75) << step.count();
    }
}

TEST_F(SchedulerTest, ATweenStartsFromWhereItsDelayEndsAndTheLastStartedWritesLast)
{
    const Node box = root.addRect(screenRect);
    clock.tween(box, {.x = 0, .delay = 300ms, .time = 300ms});
    clock.tween(box, {.x = 400, .y = 40, .time = 400ms});
    wait(400ms);
    // The second tween has brought x to 300 when the first one's delay ends, and the first starts
    // from there. After 100 of its 300ms it stands at 200, and it overrides the 400 that the other
    // writes.
    EXPECT_DOUBLE_EQ(box.x(), 200);
    EXPECT_EQ(box.y(), 40);
    wait(200ms);
    EXPECT_EQ(box.x(), 0);
    EXPECT_FALSE(clock.isTweening());
}

TEST_F(SchedulerTest, CancelledTasksFallSilentEvenWithinTheirOwnMillisecond)
{
    const Node box = root.addRect(screenRect);
    Task second, repeating;
    // Both tasks are due at 100ms and this one was added first, so it runs first and silences the
    // other.
    clock.after(100ms, [&] { second.cancel(); });
    second = clock.after(100ms, note("second"));
    repeating = clock.every(40ms, [&] {
        heard += "tick;";
        // Cancels itself from inside its third call, at 40 * 3 = 120ms; that tick is still heard.
        if (clock.now() == 120ms)
            repeating.cancel();
    });
    const Task slide = clock.tween(box, {.x = 100, .time = 1000ms, .onComplete = note("slid")});

    wait(250ms);
    slide.cancel();
    EXPECT_FALSE(clock.nextDue());
    wait(5000ms);
    EXPECT_EQ(heard, "tick;tick;tick;");
    // A cancelled tween leaves its object where it was: 250 of 1000ms gives 25, without
    // onComplete.
    EXPECT_EQ(box.x(), 25);
}

TEST_F(SchedulerTest, CallbacksOutliveTheirObjects)
{
    const Node group = root.addGroup();
    const Node box = group.addRect(screenRect);
    clock.tween(box, {.alpha = 0, .time = 300ms, .onComplete = [&] {
                          // By now the box is gone, and calls through its handle must do nothing
                          // harmful.
                          box.show().setY(5).addPicture("a.png", screenRect).toFront().remove();
                          heard = std::to_string(clock.now().count());
                      }});
    // Removing the group takes away the box that holds this very callback. The captured string is
    // too long for usual in-place storage, so reading it afterwards would show up a callback
    // destroyed while it runs.
    box.onRelease([&, name = std::string(64, 'x')] {
        group.remove();
        heard = name;
    });

    wait(100ms);
    tap(screenCentre);
    EXPECT_EQ(heard.size(), 64u);
    wait(1000ms);
    EXPECT_EQ(heard, "300");
    EXPECT_FALSE(box);
}

TEST(Easing, CurvesPassThroughTheirKnownPoints)
{
    const struct {
        Easing easing;
        double t, expected, end;
    } cases[] = {
        {ease::inQuad, 0.5, 0.25, 1},
        {ease::outQuad, 0.5, 0.75, 1},
        {ease::inOutQuad, 0.75, 0.875, 1},
        {ease::inOutSine, 1.0 / 3, 0.25, 1},
        {ease::outExpo, 0.2, 0.75, 1},
        {ease::inBounce, 0.5, 0.234375, 1},
        {ease::inOutBounce, 0.75, 0.8828125, 1},
        {ease::thereAndBack, 0.5, 1, 0},
    };
    for (const auto& [easing, t, expected, end] : cases) {
        EXPECT_NEAR(easing(0), 0, 1e-9);
        EXPECT_NEAR(easing(t), expected, 1e-9);
        // The end is compared exactly, since a tween must land on its target without a rounding
        // error. thereAndBack ends at 0, where it began.
        EXPECT_EQ(easing(1), end);
    }
}

} // namespace
} // namespace tesk
