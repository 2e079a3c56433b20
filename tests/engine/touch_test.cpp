/*
 * Checks which object a touch reaches, through transforms, hidden groups, masks and covers, and
 * how buttons and scroll views follow a touch. Listeners write their names to `heard`, and a touch
 * that nothing above takes ends at the "floor" area. The list from stage.targets() is checked
 * against the same rules.
 */
#include "engine/widgets.h"
#include "engine_fixture.h"

namespace tesk {
namespace {

class TouchTest : public EngineTest {
protected:
    // Added first, so it lies beneath whatever a test adds.
    TouchTest() { root.addTouchArea(screenRect).onRelease(note("floor")); }

    std::string tapped(Vec2 at)
    {
        heard.clear();
        tap(at);
        return heard;
    }
};

TEST_F(TouchTest, GoesThroughRotationAndScale)
{
    const Node group = root.addGroup().moveTo({200, 100}).setScale({2, 2});
    group.addRect({0, 0, 50, 10}).setRotation(90).onRelease(note("bar"));
    // Turned by 90 degrees about its origin, the bar spans x -10 to 0 and y 0 to 50 in the group;
    // doubled and moved, that is x 180 to 200 and y 100 to 200.
    EXPECT_EQ(tapped({190, 190}), "bar;");
    // This point would hit the bar if it were not rotated.
    EXPECT_EQ(tapped({250, 110}), "floor;");
    group.setScale({0, 0});
    // A scale of zero cannot be inverted, so the group must simply be missed.
    EXPECT_EQ(tapped({200, 100}), "floor;");
}

TEST_F(TouchTest, InvisibleObjectsTakeTouchesOnlyWhenHitTestableAndInAVisibleGroup)
{
    const Node group = root.addGroup();
    const Node box = group.addRect(screenRect).hide().onRelease(note("box"));
    root.addPicture("deaf.png", screenRect);
    root.addRect(screenRect).onTouch([](const Touch&) { return false; });
    // A picture without a listener, and a listener that returns false, both let the touch pass on.
    EXPECT_EQ(tapped(screenCentre), "floor;");
    box.setHitTestable(true);
    EXPECT_EQ(tapped(screenCentre), "box;");
    group.hide();
    EXPECT_EQ(tapped(screenCentre), "floor;");
}

TEST_F(TouchTest, AMaskedGroupIsReachedOnlyThroughItsMask)
{
    const Node group = root.addGroup().named("light").onRelease(note("light"));
    group.addRect(screenRect);
    group.addRect({90, 170, 20, 20}).named("key").onRelease(note("key"));
    Mask spot{.path = "disc.png", .size = {100, 100}, .centre = {100, 100}};
    group.setMask(spot);
    EXPECT_EQ(tapped({140, 100}), "light;");
    // Inside the mask's square but outside its disc: (0.95, 0.95) lies about 0.64 from the middle,
    // beyond the radius of 0.5.
    EXPECT_EQ(tapped({145, 145}), "floor;");
    EXPECT_EQ(tapped({100, 180}), "floor;");
    EXPECT_EQ(engine.stage.targets().size(), 1u);

    spot.scale = {2, 0.5};
    spot.rotation = 90;
    group.setMask(spot);
    EXPECT_EQ(tapped({140, 100}), "floor;");
    // The mask is now 200 by 50, turned upright, so it reaches from y 0 to 200. The key lies 80
    // from the centre, 80 / 200 = 0.4 along the mask, within the disc.
    EXPECT_EQ(tapped({100, 180}), "key;");
}

TEST_F(TouchTest, AButtonHoldsTheTouchAndActsOnlyWhenReleasedOnTop)
{
    addButton(root, ImageButton{"ok", "up.png", "down.png", {0, 0, 50, 50}, released(note("ok"))});
    const auto picture = [&] { return std::get<PictureDraw>(engine.stage.frame().items.back().what).path; };

    down({10, 10});
    EXPECT_EQ(picture(), "down.png");
    move({200, 200});
    EXPECT_EQ(picture(), "up.png");
    up({200, 200});
    down({200, 200});
    up({10, 10});
    // Neither leaving the button before release nor entering it with a touch begun elsewhere
    // counts as a press.
    EXPECT_EQ(heard, "");
    EXPECT_EQ(tapped({10, 10}), "ok;");

    down({10, 10});
    // A cover that appears during the press does not take the touch away: the button still gets
    // its end and shows up.png, but no longer lies on top and so does not act.
    root.addTouchArea(screenRect).swallowTouches();
    up({10, 10});
    EXPECT_EQ(heard, "ok;");
    EXPECT_EQ(picture(), "up.png");
}

TEST_F(TouchTest, ATargetIsFoundWhereItSticksOut)
{
    root.addTouchArea({100, 100, 100, 100}).named("under").onRelease(note("under"));
    root.addTouchArea({100, 100, 90, 100}).swallowTouches();
    root.addTouchArea({0, -960, 100, 100}).named("parked").swallowTouches();
    // The cover leaves only the strip from x 190 to 200 open, and `at` must fall in it. The parked
    // area is off the screen and not listed.
    const auto targets = engine.stage.targets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(tapped(targets[0].at), "under;");
}

TEST_F(TouchTest, AScrollViewGlidesOnAndStopsAtItsEnd)
{
    const Node content = addScrollView(root, clock, "page", screenRect, 500);
    down({240, 300});
    wait(20ms);
    move({100, 250});
    // Only the vertical part of the drag counts: 250 - 300 = -50.
    EXPECT_EQ(content.position(), (Vec2{0, -50}));
    up({100, 250});
    wait(1000ms);
    // The glide stops when the bottom of the 500 units of content meets the bottom of the screen.
    EXPECT_EQ(content.y(), H - 500);
}

} // namespace
} // namespace tesk
