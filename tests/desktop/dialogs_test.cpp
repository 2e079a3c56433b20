/*
 * Plays the part of a user who answers the dialogs on the stage by touch. `press` looks a button
 * up by name among the stage's targets and `tap` sends the touch, so a button that cannot be
 * reached fails the test. What the callbacks and the game hear is joined into one text, which also
 * shows the order.
 */
#include "desktop/desktop_fixture.h"

namespace tesk {
namespace {

class StageDialogsTest : public DesktopTest {
protected:
    void tap(Vec2 at)
    {
        desktop.engine.touch({TouchPhase::began, at});
        desktop.engine.touch({TouchPhase::ended, at});
    }

    void press(const std::string& button)
    {
        for (const auto& [name, at] : stage.targets())
            if (name == button)
                return tap(at);
        FAIL() << button << " is out of reach";
    }
};

TEST_F(StageDialogsTest, AlertsTakeTurnsAndKeepTouchesFromTheGame)
{
    std::string heard;
    // Stands for the game: a touch that gets past the dialogs adds "game;".
    stage.root().addRect(fullScreen).onRelease([&] { heard += "game;"; });
    desktop.dialogs.showAlert({"First", "", {"No", "Yes"}, [&](int button) {
                                   // Asked for while the tracking request is already waiting, so
                                   // it must come after it.
                                   heard += std::to_string(button) + ";";
                                   desktop.dialogs.showAlert({.title = "Third"});
                               }});
    desktop.dialogs.requestTracking([&](const std::string& status) { heard += status + ";"; });

    // Swallowed by the first alert. The next two presses give "2;" and "denied;", the third closes
    // "Third", and only the last tap reaches the game.
    tap({5, 5});
    press("alert2");
    press("alert1");
    EXPECT_EQ(desktop.dialogs.current()->title, "Third");
    press("alert1");
    tap({5, 5});
    EXPECT_EQ(heard, "2;denied;game;");
}

TEST_F(StageDialogsTest, ALongAlertStaysOnTheScreen)
{
    std::string words;
    for (int i = 0; i < 150; ++i)
        words += "word ";
    desktop.dialogs.showAlert({"Title", words, {words.substr(0, 90), "Later", "Never"}});

    // Two opposite corners of each drawn box must lie on the screen, after its transform.
    for (const DrawItem& item : stage.frame().items) {
        const Rect area = item.transform.bounds(item.box);
        EXPECT_TRUE(screenRect.contains({area.left, area.top}) &&
                    screenRect.contains({area.right(), area.bottom()}));
    }
    EXPECT_EQ(stage.targets().size(), 3);
}

} // namespace
} // namespace tesk
