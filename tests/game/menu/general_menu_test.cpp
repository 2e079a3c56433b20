/*
 * Plays into a room through the title and works the menu, its pages, the switches, the board and
 * hint buttons, and the way out to the title. Scripts touch targets by name and let game time
 * pass, while state shows what can be touched, what is drawn and whether touches are blocked. A
 * few checks reach past the state into the mixer, the random numbers and the scenes. Pages outside
 * the game block it until it is suspended and resumed.
 */
#include "game/services/sound_names.h"
#include "support/game_test.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace tesk {
namespace {

using testing::Contains;

class GeneralMenu : public GameTest {
protected:
    // Continues a game at that room scene, by way of the title and its advert.
    void playAt(const std::string& scene, const std::string& options = "", const std::string& more = "")
    {
        // The save is put together as text, so anything in more must start with a comma and hold
        // further members of the object.
        launch(
            {.options = options, .save = R"({"continue_scene": "scene.escape.)" + scene + '"' + more + "}"});
        run("settle \n wait 5000");
        if (!state("/alert").is_null())
            run("alert 1"); // the tracking prompt
        run("touch continue \n wait 300");
        // The advert shows up only if the options bring it, so closing it must be optional here.
        if (canTouch("advertClose"))
            run("touch advertClose");
        run("settle");
    }

    void openMenu() { run("touch generalMenuBtn \n settle"); }
};

TEST_F(GeneralMenu, ALanguageChangeRewordsTheGameSwapsTheSubButtonAndIsSaved)
{
    playAt("main_b", "", R"(, "item": [11])");
    run("select 11");
    openMenu();
    run("touch gmp_language \n settle");
    EXPECT_FALSE(canTouch("language_en"));
    const Json pictures = state("/pictures");
    const auto isCross = [](const Json& picture) {
        return picture["path"] == "img/UI/btn_remove_002_4848.png";
    };
    // One cross belongs to the language page and one to the menu beneath it, which is drawn but
    // takes no touches.
    EXPECT_EQ(std::ranges::count_if(pictures, isCross), 2) << "the menu's own close button stays drawn";
    EXPECT_FALSE(canTouch("menuClose"));
    // Touches are blocked for exactly 1700 ms after the choice. The item selected before, 11, is
    // no longer selected afterwards.
    run("touch language_ja \n wait 1699 \n expect /blocked true \n wait 1 \n expect /blocked false");
    EXPECT_THAT(texts(), Contains("タイトルへ"));
    EXPECT_EQ(state("/selected"), 0);

    run("touch gmp_walkthroughs \n touch menuClose \n settle \n touch bbsBtn");
    // In Japanese the board button stands in place of the hint button.
    EXPECT_FALSE(canTouch("hintRewardBtn"));
    EXPECT_EQ(state("/urls"), Json::array({"https://guide.example.org/tesk/index.html",
                                           "http://board.example.org/forums/bbs/tesk/"}));
    relaunch();
    EXPECT_EQ(state("/record/setting/select_language"), "ja");
}

TEST_F(GeneralMenu, OfflineTheBoardButtonTakesNoChanceOfAnAdvert)
{
    playAt("main_b", "--offline --locale ja_JP");
    Random& random = driver().desktop().engine.random;
    // A copy of the generator from before the taps. If a tap had drawn a number, the two would no
    // longer give the same next one.
    Random untouched = random;
    run("touch bbsBtn \n expect /alert/buttons [\"OK\"] \n alert 1 \n touch bbsBtn \n alert 1");
    EXPECT_EQ(random.next(), untouched.next());
}

TEST_F(GeneralMenu, TheSwitchesSilenceMusicAndEffectsSeparately)
{
    playAt("main_b");
    // Asks the mixer for what is playing, so the check does not rest on the picture of the switch.
    const auto isMusicOn = [&] { return !driver().desktop().mixer.playing(channelOf(Bgm::dark)).empty(); };
    openMenu();
    run("touch bgmSwitch");
    EXPECT_FALSE(isMusicOn());
    EXPECT_TRUE(shows("img/UI/sound_off_9080.png"));

    // Effects go off while music comes back on, which shows that neither switch moves the other.
    run("touch seSwitch \n touch bgmSwitch");
    EXPECT_TRUE(isMusicOn());
    takeSounds();
    run("touch menuClose");
    EXPECT_THAT(takeSounds(), testing::IsEmpty());
    EXPECT_EQ(state("/record/setting/isSESoundOn"), false);
}

TEST_F(GeneralMenu, HelpTurnsItsPagesAndOpensOnTheFirstAgain)
{
    playAt("main_b");
    openMenu();
    run("touch help \n down 300 150 \n move 200 150 \n up 200 150 \n wait 200");
    EXPECT_THAT(texts(), Contains(testing::StartsWith("The button at the bottom left")));
    EXPECT_FALSE(canTouch("gmp_language"));
    run("touch helpClose \n touch help");
    EXPECT_THAT(texts(), Contains(testing::StartsWith("Tap anything")));
}

TEST_F(GeneralMenu, APageLeftOpenGoesWithTheMenuWhenTheSceneChanges)
{
    for (const std::string page : {"credit", "help"}) {
        SCOPED_TRACE(page);
        playAt("main_b");
        openMenu();
        run("touch " + page + "\n settle");
        Engine& engine = driver().desktop().engine;
        // The change comes from the clock and not from a menu button, so the menu gets no touch
        // that would close its page first.
        engine.clock.deliver([&] { engine.scenes.gotoScene("scene.escape.main_c"); });
        run("settle");
        openMenu();
        EXPECT_TRUE(canTouch("gmp_language"));
    }
}

TEST_F(GeneralMenu, TheTitleArrivesWithoutTheHudWhileARoomStillHasStepsToRun)
{
    // The arrows are due back 650 ms after the match is struck, just after the menu has opened.
    playAt("main_c_ev_hole", "", R"(, "item": [5])");
    run("select 5 \n touch dark");
    openMenu();
    // Ten seconds let the steps still due in the room run out while the title is up. The full list
    // of targets then shows that no arrow or item button came back.
    run("touch gmp_mainmenu \n wait 10000");
    EXPECT_EQ(state("/scene"), "scene.title");
    EXPECT_THAT(
        state("/targets").get<std::vector<std::string>>(),
        testing::UnorderedElementsAre("continue", "new_game", "title_menu", "privacy_policy", "moreApps"));
}

TEST_F(GeneralMenu, NoSampleAdvertLeavesTheGameBlocked)
{
    for (const std::string platform : {"desktop", "android", "ios"}) {
        SCOPED_TRACE(platform);
        const std::string options = "--adverts sample --model iPhone12,8 --platform " + platform;
        // Events are forgotten first so that the count of pages is that of this visit. No page may
        // open while the advert is up; closing it opens exactly one, and the game stays blocked
        // until the player comes back.
        const auto visitPage = [&](const std::string& button) {
            driver().forgetEvents();
            run("wait 2000 \n touch " + button + "\n wait 2000 \n expect /urls [] \n touch advertClose");
            EXPECT_EQ(state("/urls").size(), 1u);
            run("expect /blocked true \n suspend \n resume \n expect /blocked false");
        };

        playAt("main_b", options);
        EXPECT_THAT(texts(), Contains("Sample banner"));
        // The hint's advert is given six seconds before it is closed, and the answer button is
        // touched after that.
        run("touch hintRewardBtn \n touch hint_item_key1 \n wait 6000 \n touch advertClose");
        visitPage("hintAnswer");
        run("touch hintClose");
        openMenu();
        visitPage("gmp_walkthroughs");
        run("wait 2000 \n touch gmp_mainmenu \n wait 2000 \n touch advertClose \n wait 5000");
        EXPECT_EQ(state("/scene"), "scene.title");
        EXPECT_EQ(state("/blocked"), false);
        EXPECT_THAT(texts(), testing::Not(Contains("Sample banner")));

        playAt("normal_end", options);
        run("wait 5000 \n touch to_before \n wait 2000 \n touch advertClose \n settle");
        EXPECT_EQ(state("/scene"), "scene.escape.main_a_door");

        playAt("main_b", options + " --locale ja_JP");
        int adverts = 0;
        constexpr int taps = 8;
        // An advert comes by chance, so over 8 taps there must be some but not one for each. With
        // or without it every tap opens the board once, which makes 8 pages.
        for (int tap = 0; tap < taps; ++tap) {
            run("touch bbsBtn \n wait 2000");
            if (canTouch("advertClose")) {
                ++adverts;
                run("touch advertClose");
            }
            // Coming back must free the game both after an advert and without one, or the next tap
            // would not get through.
            run("suspend \n resume \n expect /blocked false \n wait 2000");
        }
        EXPECT_EQ(state("/urls").size(), std::size_t{taps});
        EXPECT_THAT(adverts, testing::AllOf(testing::Gt(0), testing::Lt(taps)));
    }
}

} // namespace
} // namespace tesk
