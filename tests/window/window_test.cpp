// The real program, seen from outside: clicks go in, and pixels, log lines and files come out.
#include "screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace tesk {
namespace {

using namespace std::chrono_literals;

class WindowTest : public testing::Test {
protected:
    WindowTest()
    {
        setenv("ALSOFT_DRIVERS", "null", true); // mixes, but not into anyone's speakers
        // D-Bus leaks, and so does the OpenGL driver, which is unloaded too early to be told from the game.
        // Every other test looks for leaks.
        setenv("ASAN_OPTIONS", "detect_leaks=0", true);
    }

    // At first a pixel is a content unit.
    void launch(const std::string& program)
    {
        game.emplace(std::vector<std::string>{program, "--data-dir", data.path(), "--size", "480x320",
                                              "--locale", "en_US", "--debug", "sceneTrace"});
        await("the start", [this] { return says("application start"); });
        screen.findWindow();
    }

    void await(const std::string& what, const std::function<bool()>& holds)
    {
        waitUntil(what, [&] {
            if (game->hasEnded())
                throw std::runtime_error("the game has ended before " + what);
            return holds();
        });
    }

    bool says(const std::string& text) { return game->output().find(text) != std::string::npos; }
    // The trace names each scene as it is left.
    bool hasLeft(const std::string& scene) { return says("currentScene " + scene + "\n"); }

    // For scenes that take clicks only when they are ready, which cannot be seen from here. A click too many
    // may reach the next scene, so the points have to be idle there.
    void clickOutOf(const std::string& scene, const std::vector<Vec2>& points)
    {
        std::size_t clicks = 0;
        await("the way out of " + scene, [&] {
            if (!hasLeft(scene))
                screen.click(points[clicks++ % points.size()]);
            return hasLeft(scene);
        });
    }

    void close()
    {
        screen.close();
        game->finish();
        EXPECT_TRUE(says("application exit"));
    }

    void TearDown() override
    {
        if (HasFailure() && game)
            std::cout << game->output();
    }

    VirtualScreen screen;
    TemporaryFolder data;
    std::optional<Process> game;
};

TEST_F(WindowTest, PlaysResizesClosesAndContinues)
{
    constexpr Vec2 continueGame{60, 183}, newGame{120, 233}, book{305, 145}, tutorialClose{447, 67};
    constexpr Vec2 arrowBottom{30, 240}, arrowRight{456, 160}, itemButton{70, 295};
    launch(TESK_BUILD_FOLDER "/tesk");
    clickOutOf("scene.title", {newGame});
    clickOutOf("scene.openingAnim", {book, tutorialClose});
    screen.click(arrowBottom);
    await("wall A", [this] { return hasLeft("scene.escape.main_a_ue"); });

    // Twice the size, between two bars.
    constexpr Vec2 corner{120, 0};
    const auto enlarged = [=](Vec2 point) { return corner + point * 2; };
    screen.resize({1200, 640});
    await("a larger picture", [&] {
        const Vec2 button = enlarged(itemButton);
        return screen.brightness({button.x - 20, button.y - 20, 40, 40}) > 0 &&
               screen.brightness({0, 0, corner.x, 640}) == 0 &&
               screen.brightness({1080, 0, corner.x, 640}) == 0;
    });
    screen.click(enlarged(arrowRight));
    await("wall B", [this] { return hasLeft("scene.escape._main"); });
    close();

    launch(TESK_BUILD_FOLDER "/tesk");
    clickOutOf("scene.title", {continueGame});
    clickOutOf("scene.escape.main_b", {arrowRight});
    EXPECT_FALSE(hasLeft("scene.escape._main"));
    close();
}

// Snow falls past the high window of the first view until the game loses the focus. Suspended, it saves and
// then draws nothing more, and the focus brings the snow back.
TEST_F(WindowTest, ASuspendedGameDrawsNothing)
{
    constexpr Vec2 newGame{120, 233}, book{305, 145}, tutorialClose{447, 67};
    constexpr Rect highWindow{150, 95, 180, 65};
    launch(TESK_BUILD_FOLDER "/tesk");
    clickOutOf("scene.title", {newGame});
    clickOutOf("scene.openingAnim", {book, tutorialClose});

    const auto isSnowing = [&] {
        const auto before = screen.pixels(highWindow);
        std::this_thread::sleep_for(200ms);
        return screen.pixels(highWindow) != before;
    };
    await("snow", isSnowing);
    screen.focus(true);
    screen.focus(false);
    await("the save that a suspend makes", [this] {
        std::ifstream file(data.path() + "/data");
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        return text.find("scene.escape.main_a_ue") != std::string::npos;
    });
    const auto still = screen.pixels(highWindow);
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(screen.pixels(highWindow), still);

    screen.focus(true);
    await("snow once more", isSnowing);
    close();
}

TEST_F(WindowTest, RunsFromAnInstalledFolderThatWasMoved)
{
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path first = folder.path() + "/first", moved = folder.path() + "/moved here";
    Process({TESK_CMAKE, "--install", TESK_BUILD_FOLDER, "--prefix", first}).finish();
    fs::rename(first, moved);
    EXPECT_TRUE(fs::exists(moved / "share/applications/tesk.desktop"));
    EXPECT_TRUE(fs::exists(moved / "share/icons/hicolor/256x256/apps/tesk.png"));

    launch(moved / "bin/tesk");
    await("a picture", [this] { return screen.brightness({0, 0, 480, 320}) > 0; });
    close();
    EXPECT_FALSE(says("missing resource: font"));
}

} // namespace
} // namespace tesk
