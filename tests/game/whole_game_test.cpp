// What holds all along the playthrough from the first launch to the true ending.
#include "game/record/item.h"
#include "support/game_test.h"

#include <algorithm>
#include <cmath>
#include <fstream>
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

} // namespace
} // namespace tesk
