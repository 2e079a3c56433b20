// What holds all along the playthrough from the first launch to the true ending, and the endings' timing.
#include "game/record/item.h"
#include "game/rooms/room_test.h"
#include "support/filmed_renderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <utility>

namespace tesk {
namespace {

class WholeGameTest : public GameTest {
protected:
    // `afterEach` returns false to stop there.
    void play(const std::function<bool(const std::string& command)>& afterEach)
    {
        launch();
        std::ifstream script(TESK_PLAYTHROUGHS "/whole_game.drive");
        ASSERT_TRUE(script);
        for (std::string line; std::getline(script, line);) {
            if (line.empty() || line.starts_with('#'))
                continue;
            run(line);
            if (!afterEach(line))
                return;
        }
    }

    const std::string& scene() { return driver().desktop().engine.scenes.current(); }
};

// The flags that hold no progress: they only carry a door or a lid from one view to the next.
Json progressOf(Json content)
{
    for (const char* key : {"continue_scene", "is_stove_door_open", "main_a_woodbox_open_close"})
        content.erase(key);
    return content;
}

TEST_F(WholeGameTest, EveryItemPassesThroughTheBar)
{
    std::set<int> neverHeld;
    for (int number = 1; number <= itemCount; ++number)
        neverHeld.insert(number);
    play([&](const std::string& command) {
        if (command.starts_with("touch") || command == "settle")
            for (const int item : state("/record/content/item"))
                neverHeld.erase(item);
        return true;
    });
    EXPECT_EQ(neverHeld, std::set{itemNumber(Item::huse1)}); // the fuse that sits in the box from the start
}

TEST_F(WholeGameTest, ARelaunchAtAnySceneLosesNothing)
{
    std::string last;
    std::set<std::string> tried;
    play([&](const std::string&) {
        if (std::exchange(last, scene()) == scene() || !scene().starts_with("scene.escape"))
            return true;
        const Json content = state("/record/content");
        if (!content.contains("continue_scene") || !tried.insert(scene() + content["item"].dump()).second)
            return true;

        run("suspend \n resume");
        Sandbox other;
        other.documents().write("data", documents().read("data").value());
        Driver& resumed = other.launch();
        resumed.run("settle \n touch continue \n settle");
        const Json after = resumed.state();
        EXPECT_EQ(progressOf(after["record"]["content"]), progressOf(content)) << scene();
        // An animation plays again, and ends in another scene.
        if (!scene().starts_with("scene.escape.anim_")) {
            EXPECT_EQ(after["scene"], content["continue_scene"]);
            EXPECT_GT(after["targets"].size(), 3u) << "only the three buttons in " << scene();
        }
        return !HasFailure();
    });
}

TEST_F(WholeGameTest, TheLoudestMomentsDoNotClip)
{
    const std::pair<const char*, const char*> moments[] = {
        {R"({"continue_scene": "scene.escape.ev_sita", "husebox_on": 1})", "touch lever \n settle"},
        {R"({"continue_scene": "scene.escape.ev_ue", "husebox_on": 1, "ue_c_hole": 1})",
         "touch lever \n settle"},
        {R"({"continue_scene": "scene.escape.main_a_door", "door_drop_padlock": 2, "main_a_door_key": 1})",
         "touch door \n settle \n touch exit \n settle \n wait 20000"},
    };
    for (const auto& [save, script] : moments) {
        launch({.save = save, .hearing = true});
        run("settle \n touch continue \n settle");
        driver().takeHeard();
        run(script);
        const float peak =
            std::abs(std::ranges::max(driver().takeHeard(), {}, [](float v) { return std::abs(v); }));
        EXPECT_GT(peak, 0.1f) << save;
        EXPECT_LT(peak, 0.9f) << save;
    }
}

// In a window, whose renderer gets pictures ready between frames. The frame of a tap may wait for one; a
// frame that time brings, as the game plays on by itself, may not.
TEST_F(WholeGameTest, NoFrameBetweenTheTapsWaitsForAPicture)
{
    FilmedRenderer renderer(launch().desktop(), 240, 160);
    std::vector<std::string> waitedFor;
    const auto step = [&] {
        driver().wait(frameTime);
        for (const std::string& picture : renderer.drawNextFrame())
            waitedFor.push_back(scene().substr(scene().rfind('.') + 1) + ": " + picture);
    };

    std::ifstream script(TESK_PLAYTHROUGHS "/whole_game.drive");
    ASSERT_TRUE(script);
    renderer.drawNextFrame();
    for (std::string line; std::getline(script, line);) {
        if (line == "settle") {
            while (!driver().isInputFree())
                step();
        } else if (line.starts_with("wait ")) {
            for (Ms left(std::stoi(line.substr(5))); left > 0ms; left -= frameTime)
                step();
        } else if (!line.empty() && !line.starts_with('#')) {
            run(line);
            renderer.drawNextFrame();
        }
    }
    EXPECT_EQ(scene(), "scene.title");
    // The opening shows the item bar all at once, and its strip takes a couple of milliseconds. The book's
    // strap, a small picture, is drawn anew when its lock has opened, in a close-up that looks ahead to
    // nothing.
    EXPECT_EQ(waitedFor, (std::vector<std::string>{"openingAnim: img/itemPanel/itemPanel_48050.png",
                                                   "main_d: img/item/item_book3.png"}));
}

class EndingTest : public RoomTest {
protected:
    // How long until that scene is entered, to the millisecond.
    Ms timeUntilIn(Scene scene)
    {
        const Scheduler& clock = driver().desktop().engine.clock;
        const Ms start = clock.now();
        while (!isIn(scene))
            driver().wait(clock.nextDue().value() - clock.now());
        return clock.now() - start;
    }

    // The moments at which the way into an ending reaches its scene, and at which that scene frees the input.
    void expectTimes(const std::string& script, Scene scene, Ms enters, Ms freesInput)
    {
        SCOPED_TRACE(sceneName(scene));
        run(script);
        EXPECT_EQ(timeUntilIn(scene), enters);
        EXPECT_EQ(timeUntilFree(), freesInput);
    }

    // When each effect was last played since the clock read `since`.
    std::map<std::string, int> heardAfter(int since)
    {
        std::map<std::string, int> heard;
        for (const Json& sound : state("/sounds"))
            heard[sound["name"]] = sound["ms"].get<int>() - since;
        driver().forgetEvents();
        return heard;
    }
};

TEST_F(EndingTest, TheJumpAndTheBadEndingLandOnTheirMilliseconds)
{
    resumeIn(Scene::ue_c_wall_sita);
    run("touch shaft \n wait 1");
    int start = state("/ms");
    expectTimes("alert 1", Scene::ue_c_fall1, 2100ms, 1000ms);
    EXPECT_EQ(heardAfter(start)["jump_sound"], 1500);
    run("touch arrowReverseL \n touch arrowTop");
    start = state("/ms");
    expectTimes("touch way_up", Scene::bad_end, 9800ms, 3400ms);
    EXPECT_EQ(heardAfter(start)["badend_sound"], 7300);
    expectTimes("touch to_before", Scene::ue_c_wall_sita, 1000ms, 1500ms);
    expectTimes("touch shaft \n wait 1 \n alert 1", Scene::ue_c_fall1, 2100ms, 1000ms);
}

TEST_F(EndingTest, TheNormalEndingLandsOnItsMilliseconds)
{
    // Offline, no advert stands between the ending and the door.
    launch({.options = "--offline", .save = R"({"door_drop_padlock": 2, "main_a_door_key": 1,
                        "continue_scene": "scene.escape.main_a_door"})"});
    run("settle \n touch continue \n settle \n touch door \n settle");
    expectTimes("touch exit", Scene::normal_end, 4300ms, 6100ms);
    expectTimes("touch to_before", Scene::main_a_door, 500ms, 1500ms);
}

TEST_F(EndingTest, TheInterludeIsSlowerTheFirstTime)
{
    resumeIn(Scene::ev_naka, {{"item", {30, 41}}, {"book_key", 2}, {"elevator", 2}});
    run("select 30 \n touch icon30 \n touch book \n select 41 \n touch page1Slot");
    EXPECT_EQ(timeUntilIn(Scene::title_room), 4800ms);
    EXPECT_EQ(state("/record/content/continue_scene"), "scene.escape.ev_naka");
    int start = state("/ms");
    EXPECT_EQ(timeUntilFree(), 14500ms);
    EXPECT_EQ(heardAfter(start)["noise_sound"], 7000 + 6000); // the second burst
    expectTimes("touch book \n touch book", Scene::main_a_ue, 3300ms, 5400ms);
    EXPECT_EQ(state("/record/content/elevator"), 2);
    EXPECT_EQ(state("/record/content/continue_scene"), "scene.escape.main_a_ue");

    run("select 30 \n touch icon30 \n touch book \n touch page1Slot");
    EXPECT_EQ(timeUntilIn(Scene::title_room), 3300ms);
    start = state("/ms");
    EXPECT_EQ(timeUntilFree(), 4500ms);
    EXPECT_EQ(heardAfter(start)["noise_sound"], 2000);
}

TEST_F(EndingTest, TheTrueEndingStartsAfreshAtFourSeconds)
{
    resumeIn(Scene::main_b, {{"item", {30, 44}}, {"book_key", 2}, {"book_page1", 1}});
    run("select 30 \n touch icon30 \n touch book \n select 44 \n touch page2Slot");
    timeUntilIn(Scene::true_end);
    const int start = state("/ms");
    run("wait 3999");
    EXPECT_EQ(state("/record/content/item"), Json({30, 44}));
    run("wait 1");
    EXPECT_EQ(state("/record/content/item"), Json::array());
    EXPECT_FALSE(state("/record/content").contains("continue_scene"));
    EXPECT_EQ(timeUntilFree(), 8500ms);
    EXPECT_EQ(state("/alert/title"), "Thank you for playing");
    EXPECT_EQ(heardAfter(start)["book_open_sound"], 2500);
}

} // namespace
} // namespace tesk
