/*
 * Tests the driver's commands, and the sandbox around them, on the real game: the wording of
 * failures, the place of a touch, what a relaunch keeps and what the mixer gives out.
 */
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace tesk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public GameTest {};

TEST_F(DriverTest, AFailingCommandGivesItsLineAndTheReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {"wait 5 # five\n\n expect /ms 6", "line 3: expect /ms 6: it is 5"},
        {R"(expect /scene "a # b")", R"(expect /scene "a # b": it is "")"},
        {"expect /nowhere null", "nothing at /nowhere"},
        {"touch unicorn", "no such target"},
        {"alert 1", "no alert"},
        {"tap 1", "expected X and Y"},
        {"wait 5s", "too many arguments"},
        {"wait -1", "backwards"},
        {"shot /no/such/folder/a.png", "cannot write"},
        {"jump scene.title", "no such command"},
    };
    // One launch serves all the cases, so a failed command must leave the game fit for the next.
    launch({.options = "--size 96x64"});
    for (const auto& [script, reason] : cases)
        EXPECT_THAT([&] { run(script); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
}

TEST_F(DriverTest, TouchFindsTheUncoveredCornerOfATarget)
{
    const Node overlay = launch().desktop().engine.stage.overlay();
    int taps = 0;
    overlay.addTouchArea({0, 0, 100, 100}).named("box").onRelease([&] { ++taps; });
    // Leaves a strip of the box free, from 80 to 100, and the touch has to find it.
    const Node cover = overlay.addTouchArea({0, 0, 100, 80}).swallowTouches();
    run("touch box");
    EXPECT_EQ(taps, 1);

    // With the strip covered, the box is no target any more, and touching it throws.
    cover.setSize({100, 100});
    EXPECT_FALSE(canTouch("box"));
    EXPECT_THROW(run("touch box"), std::runtime_error);
}

TEST_F(DriverTest, AScriptsHeaderMakesASaveThatOutlastsARelaunch)
{
    launch(GameSetup::fromHeader("# options: --locale de_DE\n# save: {\"item\":\n# save: [11]}\nsettle\n"));
    // Hands on the options but not the patch, so item 11 can come only from the save that the game
    // wrote.
    relaunch();
    run(R"(expect /record/content/item [11]
           expect /record/setting/select_language "de"
           expect /alert null)");
}

TEST_F(DriverTest, HearsTheMixOnTheVirtualClock)
{
    Mixer& mixer = launch({.hearing = true}).desktop().mixer;
    run("wait 100");
    // The 100 ms give 2 * 4410 = 8820 samples, all zero, since the test has played nothing yet.
    EXPECT_THAT(driver().takeHeard(), testing::AllOf(testing::SizeIs(2 * 4410), testing::Each(0)));

    mixer.play(mixer.loadSound("sound/use/fire1.wav"), 1, 0);
    run("wait 500");
    // One sample above 0.01 is enough; how loud the sound is stays untested.
    EXPECT_THAT(driver().takeHeard(), testing::Contains(testing::Gt(0.01)));
}

} // namespace
} // namespace tesk
