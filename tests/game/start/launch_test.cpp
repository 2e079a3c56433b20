#include "support/game_test.h"

namespace tesk {
namespace {

using StartUp = GameTest;

TEST_F(StartUp, ShowsTheSplashAndAsksForTheTitleOnTimeOnEveryPlatform)
{
    for (const std::string platform : {"desktop", "android", "ios"}) {
        SCOPED_TRACE(platform);
        std::string asked;
        Engine& engine = launch({.options = "--platform " + platform}).desktop().engine;
        engine.scenes.onRequest([&](const std::string& name) { asked = name; });

        run("wait 4250");
        ASSERT_EQ(state("/pictures").size(), 1u);
        EXPECT_EQ(state("/pictures/0/path"), "SplashScreen.png");
        EXPECT_EQ(state("/pictures/0/alpha"), 0.5);
        EXPECT_EQ(state("/alert").is_null(), platform != "ios");

        run("wait 3249");
        EXPECT_EQ(state("/pictures").size(), 0u);
        EXPECT_EQ(asked, "");
        run("wait 1");
        EXPECT_EQ(asked, "scene.title");
    }
}

TEST_F(StartUp, KeepsTheFirstTrackingAnswer)
{
    launch({.options = "--platform ios"});
    run("wait 1999 \n expect /alert null \n wait 1 \n alert 1");
    relaunch();
    run("wait 2000 \n alert 2");
    EXPECT_EQ(state("/record/setting/att_status"), "denied");
}

TEST_F(StartUp, KeepsTheLanguageOfTheFirstLaunch)
{
    launch({.options = "--locale th_TH"});
    run("suspend");
    launch({.options = "--locale ru_RU"});
    EXPECT_EQ(state("/record/setting/select_language"), "th");
}

TEST_F(StartUp, GoesOnBehindTheAlertAboutALostRecord)
{
    launch({.save = R"({"item": [11]})"});
    documents().write("data", "{\"cont");
    launch();
    run("wait 5000");
    EXPECT_EQ(state("/alert/title"), "Missing Data");
    EXPECT_EQ(state("/record/content/item"), Json::array({11}));
    EXPECT_FALSE(shows("SplashScreen.png"));
}

} // namespace
} // namespace tesk
