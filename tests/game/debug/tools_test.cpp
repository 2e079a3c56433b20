/*
 * Runs the whole game with its --debug options and checks what each tool shows on screen, writes
 * to stderr or refuses. Frames are produced by hand through runFrames(), which makes their length,
 * and so the reported rates, exact.
 */
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace tesk {
namespace {

using testing::Contains;
using testing::HasSubstr;

class DeveloperTools : public GameTest {
protected:
    void runFrames(int count, Ms each)
    {
        for (int i = 0; i < count; ++i) {
            // The time passes before the frame is drawn, so `each` is the length that the frame is
            // measured by.
            driver().wait(each);
            driver().desktop().engine.nextFrame();
        }
    }

    std::string logOfFrames(int count)
    {
        testing::internal::CaptureStderr();
        runFrames(count, 1ms);
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(DeveloperTools, FpsRemembersASlowFrameForThirtyFrames)
{
    launch({.options = "--debug fps"}).desktop().meters.setTextureBytes(2'500'000);
    runFrames(1, 300ms);
    runFrames(29, 40ms);
    EXPECT_THAT(texts(), Contains("Tex_Mem: 2.5MB"));
    // 1000 / 40 = 25 and 1000 / 300 = 3.3, shown as 3. The slow frame is the oldest of 30 here,
    // and one more frame pushes it out.
    EXPECT_EQ(texts().back(), "FPS: 25 (min: 3)");
    runFrames(1, 40ms);
    EXPECT_EQ(texts().back(), "FPS: 25 (min: 25)");
}

TEST_F(DeveloperTools, GlobalCheckerListsEveryHundredFrames)
{
    launch({.options = "--debug sceneTrace,globalChecker"});
    EXPECT_THAT(logOfFrames(1), HasSubstr("k snow2 v x 400 y 960 alpha 0.6\n"));
    EXPECT_EQ(logOfFrames(99), "");
    // The list comes on frame 1 and again on frame 101, with silence between.
    EXPECT_THAT(logOfFrames(1), HasSubstr("k spriteEventTimerHandler2 v empty\n"));
}

TEST_F(DeveloperTools, SceneTraceLetsPlayPassAndTrapsASecondRequest)
{
    Engine& engine = launch({.options = "--debug sceneTrace"}).desktop().engine;
    run("settle \n touch new_game \n settle");
    engine.scenes.gotoScene("scene.title");
    // The first request passes; asking again straight afterwards is what throws.
    EXPECT_THROW(engine.scenes.gotoScene("scene.title"), std::runtime_error);
}

TEST_F(DeveloperTools, AnUnknownNameIsRefused)
{
    EXPECT_THROW(launch({.options = "--debug fsp"}), std::runtime_error);
}

} // namespace
} // namespace tesk
