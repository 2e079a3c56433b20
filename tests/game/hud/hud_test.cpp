/*
 * Builds the controls that lie over a room directly on a test engine, then taps points and lets
 * time pass by hand. Handlers made by note() write into one shared string, so a check reads who
 * answered a tap. A touch area for the room lies beneath everything: "room;" means that a tap went
 * through, and an empty string that something above swallowed it. Looks are checked on the nodes
 * or on the drawn frame.
 */
#include "engine/engine_fixture.h"
#include "game/hud/ending_texts.h"
#include "game/hud/on_panel.h"
#include "game/hud/on_scene.h"
#include "game/hud/pillar.h"
#include "game/hud/shared_objects.h"
#include "game/hud/spinner.h"
#include "game/hud/util.h"
#include "game/services/str.h"

namespace tesk {
namespace {

constexpr Vec2 onItemPicture{240, 115};

class StageControls : public EngineTest {
protected:
    StageControls()
    {
        shared.onSceneGrp.show();
        shared.onPanelGrp.show();
        buildPillar(shared.pillarGrp, black);
    }

    // Takes what was heard and empties the string, so that each tap is judged alone.
    std::string heardAfterTap(Vec2 at)
    {
        tap(at);
        return std::exchange(heard, "");
    }

    // Reads the style from a drawn frame, since that is what reaches the screen. The text must be
    // the first item drawn, so nothing else may show before it, and it is hidden again for the
    // next call.
    TextStyle styleOf(Node text)
    {
        text.setText("x").show();
        const DisplayList items = engine.stage.frame().items;
        text.hide();
        return std::get<TextDraw>(items.at(0).what).style;
    }

    // Declared before the controls because members are built in this order, which puts the room
    // beneath them. It is three screens wide and high, so it would also hear taps in the margins
    // if the mask let them by.
    const Node room = root.addTouchArea(centred(screenCentre, 3 * W, 3 * H)).onRelease(note("room"));
    Str str{resources, {}, "en"};
    SharedObjects shared{root, resources, {}};
    OnScene onScene{shared.onSceneGrp, clock, str};
    OnPanel onPanel{shared.onPanelGrp, str};
    Util util{shared};
    Spinner spinner{shared.spinnerGrp, centred({32, 96}, 64, 64)};
};

TEST_F(StageControls, NothingShowsOrTakesTouchesAtFirstButTheMask)
{
    EXPECT_TRUE(engine.stage.frame().items.empty());
    EXPECT_EQ(heardAfterTap(screenCentre), "room;");
    // Each point lies 9 units outside one edge of the 480 by 320 screen.
    for (const Vec2 margin : {Vec2{-9, 160}, Vec2{489, 160}, Vec2{240, -9}, Vec2{240, 329}})
        EXPECT_EQ(heardAfterTap(margin), "");
}

TEST_F(StageControls, ATimedCommentHoldsAndThenFades)
{
    onScene.viewComment("cold", 1300ms);
    EXPECT_EQ(heardAfterTap({240, 24}), "room;");
    // The comment ends at 250 + 1300 + 200 = 1750 ms; this stops one millisecond short of it.
    wait(250ms + 1300ms + 199ms);
    EXPECT_EQ(onScene.comment(), "cold");
    wait(1ms);
    EXPECT_EQ(onScene.comment(), std::nullopt);
}

TEST_F(StageControls, ANewCommentOutlastsWhateverWasToHideTheOldOne)
{
    for (const Ms gap : {100ms, 750ms, 1600ms}) { // in the hold, the wait and the fade
        onScene.viewComment("old", 1300ms);
        wait(gap);
        onScene.viewComment("new");
        // Without a time the new comment stays. Five seconds outlast every step that the old one
        // could have left waiting.
        wait(5s);
        EXPECT_EQ(onScene.comment(), "new") << gap.count();
    }
    onScene.viewComment("brief");
    onScene.hideComment();
    wait(1s);
    EXPECT_EQ(onScene.comment(), std::nullopt);
}

TEST_F(StageControls, AnArrowAnswersWhereAndAsItWasLastShown)
{
    // The second view of the top arrow replaces both its place and its handler, so the first spot
    // falls through to the room.
    onScene.arrow.view(ArrowName::top, {240, 24}, released(note("first")));
    onScene.arrow.view(ArrowName::top, {30, 170}, released(note("second")));
    onScene.arrow.view(ArrowName::right, {456, 160}, released(note("right")));
    EXPECT_EQ(heardAfterTap({240, 24}), "room;");
    EXPECT_EQ(heardAfterTap({30, 170}), "second;");
    EXPECT_EQ(heardAfterTap({456, 160}), "right;");
    onScene.arrow.hide();
    EXPECT_EQ(heardAfterTap({30, 170}), "room;");
}

TEST_F(StageControls, OneTapOnTheTopPictureClearsEveryItemPanel)
{
    onPanel.getItem(Item::can, {300, 200}, note("can"));
    onPanel.getItem(Item::coin, {300, 200}, note("coin"));
    // Pressing the picture but letting go elsewhere must not dismiss it, and a tap beside it must
    // not reach the room.
    down(onItemPicture);
    up({10, 10});
    EXPECT_EQ(heardAfterTap({10, 10}), "");
    // Only the handler of the top item runs, and the next tap reaches the room: the panel of the
    // can is gone without its own note.
    EXPECT_EQ(heardAfterTap(onItemPicture), "coin;");
    EXPECT_EQ(heardAfterTap(onItemPicture), "room;");
}

TEST_F(StageControls, EachShieldCoversTheItemPanelAndDoesNotNest)
{
    const std::function<void(bool)> shields[] = {
        [&](bool on) { on ? onPanel.showCover() : onPanel.hideCover(); },
        [&](bool on) { util.disableScreen(on); },
        [&](bool on) { on ? spinner.start() : spinner.stop(); },
    };
    for (const auto& shield : shields) {
        // Switched on twice and off once: a shield that counted its calls would still swallow the
        // last tap.
        shield(true);
        shield(true);
        onPanel.getItem(Item::can, {300, 200}, note("dismissed"));
        EXPECT_EQ(heardAfterTap(onItemPicture), "");
        shield(false);
        EXPECT_EQ(heardAfterTap(onItemPicture), "dismissed;");
    }
}

TEST_F(StageControls, TheBlackOutRunsOnlyWithinTheFall)
{
    util.blackOutTween = clock.tween(shared.black_back2, {.alpha = 1, .time = 1s, .onComplete = note("end")});
    util.validateBlackOutScene(Scene::ue_c_fall2_hole);
    wait(500ms);
    EXPECT_DOUBLE_EQ(shared.black_back2.alpha(), 0.5);

    // Any scene outside the fall cancels the tween: the black goes back to 0, the handle is
    // cleared, and "end" is not heard though its second has passed.
    util.validateBlackOutScene(Scene::title);
    wait(1s);
    EXPECT_EQ(shared.black_back2.alpha(), 0);
    EXPECT_FALSE(util.blackOutTween);
    EXPECT_EQ(heard, "");
}

TEST_F(StageControls, EndingTextsFollowTheLanguageAndThePlatform)
{
    const struct {
        const char* language;
        PlatformName platform;
        std::pair<double, Align> choice, message;
    } cases[] = {
        {"ru", PlatformName::android, {15, Align::right}, {16, Align::left}},
        {"th", PlatformName::ios, {14, Align::right}, {13, Align::left}},
        {"ar", PlatformName::android, {14, Align::left}, {14, Align::left}},
        {"ar", PlatformName::ios, {14, Align::right}, {14, Align::right}},
    };
    for (const auto& each : cases) {
        initEndingTexts(shared, Str(resources, {.platform = each.platform}, each.language));
        const TextStyle choice = styleOf(shared.back_to_title_text2), message = styleOf(shared.normal_text);
        EXPECT_EQ(std::pair(choice.size, choice.align), each.choice) << each.language;
        EXPECT_EQ(std::pair(message.size, message.align), each.message) << each.language;
    }
    // The last case left this text aligned to the right, so it must end at 460 however wide it is.
    EXPECT_EQ(shared.back_to_title_text2.contentBounds().right(), 460);
}

// The pixels decide, not the content size: 640 across gives 270, while 720 and 750 give 275, even
// with a content only 480 wide.
TEST(ScreenClass, IsCompactUpTo640Pixels)
{
    EXPECT_EQ(ScreenClass::of({.pixels = {640, 1136}, .actualContent = {568, 320}}).black_sita_y_default,
              270);
    EXPECT_EQ(ScreenClass::of({.pixels = {750, 1334}, .actualContent = {569, 320}}).black_sita_y_default,
              275);
    EXPECT_EQ(ScreenClass::of({.pixels = {720, 960}, .actualContent = {480, 360}}).black_sita_y_default, 275);
}

} // namespace
} // namespace tesk
