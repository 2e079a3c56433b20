/*
 * Launches the game with command options, a save and settings, plays it by short scripts, and
 * reads the outcome from its state, targets, texts, preferences and saved document. The cases go
 * from the consent question through the title into a room and back. The region list is tested by
 * itself, without a launch. Scripts answer each prompt before they touch what comes after it.
 */
#include "engine/platform/device.h"
#include "game/front/consent.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace tesk {
namespace {

using Front = GameTest;

TEST_F(Front, AsksForConsentOnlyOnADeviceInTheRegion)
{
    // The country part of the locale decides, not the language: de_LI asks and de_CH does not. A
    // lower-case country, a missing one and the simulator switch all lead straight to the title.
    for (const auto& [options, asks] : {std::pair{"--locale en_GB", true},
                                        {"--locale nb_NO", true},
                                        {"--locale de_LI", true},
                                        {"--locale de_CH", false},
                                        {"--locale de_de", false},
                                        {"--locale de", false},
                                        {"--locale de_DE --simulator", false}}) {
        launch({.options = options});
        run("settle");
        EXPECT_EQ(state("/scene"), asks ? "gen.gdpr.gdpr" : "scene.title") << options;
    }
}

TEST(ConsentRegion, IsTheEconomicAreaAndTheUnitedKingdom)
{
    for (const char* country :
         {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
          "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "IS", "LI", "NO"})
        EXPECT_TRUE(get_gdpr_locale({.country = country})) << country;
    // Codes are matched exactly, so "UK" and "gb" fail although "GB" is in the list, and so do
    // longer, shorter and empty strings.
    for (const char* country : {"CH", "US", "JP", "UK", "EU", "gb", "fr", "GBR", "G", ""})
        EXPECT_FALSE(get_gdpr_locale({.country = country})) << country;
}

TEST_F(Front, LoadsNoAdvertBeforeTheAnswerAndNeverAsksTwice)
{
    Desktop& desktop = launch({.options = "--locale fr_FR --adverts sample"}).desktop();
    run("wait 60000");
    EXPECT_FALSE(desktop.adverts.isLoaded(AdvertType::banner));
    // A refusal counts as an answer too: it is stored as false, and the banner loads after it.
    run("touch consent_no \n wait 1000");
    EXPECT_TRUE(desktop.adverts.isLoaded(AdvertType::banner));
    EXPECT_EQ(desktop.preferences.getBool("app", "result_gdpr"), false);

    relaunch();
    run("settle \n wait 1500");
    EXPECT_TRUE(canTouch("gdpr"));
    EXPECT_FALSE(canTouch("moreApps"));
}

TEST_F(Front, ANewGameIsOnDiskAtOnceWithTheOldSettings)
{
    launch({.options = "--platform ios",
            .save = R"({"item": [11], "continue_scene": "scene.escape.main_b"})",
            .setting = R"({"isBGMSoundOn": false, "select_language": "th"})"});
    // There is just 1 ms between the touch and the second alert, and none before the file is read,
    // so the answer itself must write the save.
    run("settle \n alert 1 \n touch new_game \n wait 1 \n alert 2");
    const Json saved = Json::parse(documents().read("data").value());
    EXPECT_FALSE(saved["content"].contains("continue_scene"));
    EXPECT_EQ(saved["content"]["item"], Json::array());
    EXPECT_EQ(saved["setting"]["select_language"], "th");
    EXPECT_EQ(saved["setting"]["isBGMSoundOn"], false);
}

TEST_F(Front, ContinueAndTheWayBackEndFreeOnEveryPlatformWithAdverts)
{
    for (const std::string platform : {"desktop", "android", "ios"}) {
        SCOPED_TRACE(platform);
        launch({.options = "--adverts sample --platform " + platform,
                .save = R"({"continue_scene": "scene.escape.main_b"})"});
        run(platform == "ios" ? "settle \n alert 1" : "settle");
        // Nine seconds pass and the title is still there: closing the advert, not time, lets the
        // game go on.
        run("touch continue \n wait 9000");
        EXPECT_EQ(state("/scene"), "scene.title");
        run("touch advertClose \n settle");
        EXPECT_EQ(state("/scene"), "scene.escape.main_b");

        run("touch generalMenuBtn \n settle \n touch gmp_mainmenu \n wait 1000 \n touch advertClose \n "
            "settle");
        // The whole list is compared, so a target left behind by the advert would fail here.
        EXPECT_EQ(state("/targets"), Json::array({"new_game", "continue"}));
        EXPECT_THAT(texts(), testing::Not(testing::Contains("Sample banner")));
    }
}

} // namespace
} // namespace tesk
