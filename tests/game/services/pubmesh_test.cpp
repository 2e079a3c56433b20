/*
 * Checks the advert service against a plug-in that records its calls and answers only when a test
 * sends an event. A test starts the service for a platform, asks for an advert, moves the clock
 * and plays the plug-in's part through the stored listener. Callbacks leave their names in
 * `heard`, so one string shows which ran, how often and in what order. The central rule is that
 * the game must go on exactly once after an interstitial on Android, whatever the plug-in does.
 */
#include "game/services/pubmesh.h"

#include "engine/engine_fixture.h"
#include "engine/platform/device.h"
#include "game/fakes.h"
#include "game/hud/now_available_btn_param.h"
#include "game/record/record.h"
#include "game/services/pubmesh_banner_show_enabled.h"
#include "game/services/sound.h"

namespace tesk {
namespace {

using enum AdvertPhase;
using enum AdvertType;
using enum PlatformName;

// A plug-in that always has an advert, and says only what the test makes it say.
struct Plugin : Adverts {
    // Keeps the listener so that a test can later speak for the plug-in through `send`, which is
    // therefore usable only after init.
    void init(const AdvertSettings& given, Listener listener) override
    {
        settings = given;
        send = std::move(listener);
    }
    bool isLoaded(AdvertType) override { return true; }
    void show(AdvertType, const std::string& placement) override { calls += placement + ";"; }
    void hide(AdvertType) override { calls += "hide;"; }

    AdvertSettings settings;
    Listener send;
    // The calls in order, each ended by a semicolon. Starting the service again does not clear it.
    std::string calls;
};

// Holds a single answer whatever key is asked for; without a value, the question has never been
// answered.
struct Consent : Preferences {
    std::optional<bool> getBool(const std::string&, const std::string&) override { return answer; }
    void setBool(const std::string&, const std::string&, bool value) override { answer = value; }

    std::optional<bool> answer;
};

// Owns everything the service is built from. The facade is declared last, so it is destroyed
// before the objects handed to it.
class Advertising : public EngineTest {
protected:
    // Replaces any earlier service but keeps the plug-in, phone and consent, so one test can go
    // through several platforms.
    Pubmesh& build()
    {
        return facade.emplace(Pubmesh::Needs{plugin, phone, consent, clock, sound, isInterStitialShow,
                                             note("spin"), note("stop")});
    }

    Pubmesh& start(PlatformName platform)
    {
        // The platform has to be set before building and init, which choose the key by it.
        phone.facts.platform = platform;
        build().init({"android key", "ios key"});
        // Drops what an earlier round left, so each start begins with an empty log.
        heard.clear();
        return *facade;
    }

    Plugin plugin;
    Consent consent;
    fake::Phone phone;
    fake::Speakers speakers;
    Settings setting;
    Sound sound{speakers, clock, setting};
    std::optional<bool> isInterStitialShow;
    std::optional<Pubmesh> facade;
};

TEST_F(Advertising, LeavesThePluginAloneBeforeInit)
{
    Pubmesh& pubmesh = build();
    pubmesh.showBanner();
    pubmesh.hideBanner();
    pubmesh.showRewardedVideo();
    pubmesh.showInterstitial(Placement::to_answer, note("go"));
    EXPECT_EQ(plugin.calls, "");
    // Without init no advert can come, yet the continuation still runs, so the player is not left
    // waiting.
    EXPECT_EQ(heard, "spin;go;stop;");
}

TEST_F(Advertising, PassesOnThePlatformsKeyAndTheStoredConsent)
{
    start(desktop);
    // The desktop has no key, and an answer never given counts as consent.
    EXPECT_EQ(plugin.settings.appKey, std::nullopt);
    EXPECT_TRUE(plugin.settings.hasUserConsent);

    consent.answer = false;
    start(android);
    EXPECT_EQ(plugin.settings.appKey, "android key");
    EXPECT_FALSE(plugin.settings.hasUserConsent);

    phone.facts.isSimulator = true;
    start(ios);
    EXPECT_EQ(plugin.settings.appKey, "ios key");
    // The stored answer is still false here, but on this simulated ios phone it does not reach the
    // plug-in.
    EXPECT_TRUE(plugin.settings.hasUserConsent);
}

TEST_F(Advertising, ContinuesOncePerRequestHoweverAndroidAnswers)
{
    const AdvertEvent shown{interstitial, displayed};
    const AdvertEvent refused{interstitial, failed, AdvertEvent::failedToPresent};
    const AdvertEvent notFilled{interstitial, failed, "no fill"};
    // The fallback comes due at 500 ms. An advert shown at 499 stops it, and the game goes on when
    // the advert closes; one shown at 500 is too late, as the game has already gone on. Both kinds
    // of failure let it go on without a closing.
    const struct {
        Ms delay;
        AdvertEvent answer;
        const char* beforeClosing;
        const char* afterClosing;
    } cases[] = {
        {499ms, shown, "spin;", "spin;go;"},
        {500ms, shown, "spin;go;stop;", "spin;go;stop;"},
        {100ms, refused, "spin;go;stop;", "spin;go;stop;"},
        {100ms, notFilled, "spin;go;stop;", "spin;go;stop;"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.delay.count()) + " " + test.answer.response);
        start(android).showInterstitial(Placement::to_guide, note("go"));
        wait(test.delay);
        plugin.send(test.answer);
        // Well past the fallback, so a second continuation would have been heard by now.
        wait(5s);
        EXPECT_EQ(heard, test.beforeClosing);
        // A closing that arrives after the game has gone on must not make it go on again.
        plugin.send({interstitial, closed});
        EXPECT_EQ(heard, test.afterClosing);
    }
}

TEST_F(Advertising, OnlyTheLatestRequestFallsBackAndOnlyOnAndroid)
{
    start(android).showInterstitial(Placement::continue_, note("first"));
    wait(300ms);
    facade->showInterstitial(Placement::to_menu, note("second"));
    // Now at 799 ms: the first request would have fallen back at 500 but was replaced, and the
    // second, made at 300, is due at 800.
    wait(499ms);
    EXPECT_EQ(heard, "");
    wait(5s);
    EXPECT_EQ(heard, "second;stop;");
    EXPECT_EQ(plugin.calls, "continue;to_menu;");

    start(ios).showInterstitial(Placement::from_end, note("go"));
    plugin.send({interstitial, failed, "no fill"});
    wait(5s);
    // On ios neither the failure nor the passing time lets the game go on.
    EXPECT_EQ(heard, "");
}

TEST_F(Advertising, AVideoThatFailsEndsLikeOneClosedEarly)
{
    start(ios).setCallback(AdvertCallback::rewardedVideoClosedCallback, note("closed"));
    facade->setCallback(AdvertCallback::rewardedVideoRewardedCallback, note("reward"));
    sound.BGMPlay(Bgm::dark);
    // No video has been asked for yet, so this failure concerns nobody and the closed callback
    // stays silent.
    plugin.send({rewardedVideo, failed, "no fill"});
    EXPECT_EQ(heard, "");

    facade->showRewardedVideo();
    plugin.send({rewardedVideo, playbackBegan});
    // The music gives way while the video plays.
    EXPECT_EQ(speakers.busy(), std::set<int>{});
    plugin.send({rewardedVideo, failed, "stream lost"});
    // Losing the stream runs the closed callback without the reward, and the music comes back.
    EXPECT_EQ(heard, "closed;");
    EXPECT_EQ(speakers.busy(), std::set{channelOf(Bgm::dark)});
}

TEST_F(Advertising, ShowsBannersOnIosOnlyOnPhonesWithAHomeButton)
{
    for (const char* model : {"iPhone9,3", "iPhone10,4", "iPhone12,8", "iPhone14,6"})
        EXPECT_TRUE(PubmeshBannerShowEnabled::isEnabled(ios, model)) << model;
    // The first number alone does not decide: iPhone10,4 has banners, iPhone10,3 and iPhone10,6 do
    // not. An iPad and a model without numbers are refused too, and hiding is then left out as
    // well as showing.
    for (const char* model : {"iPhone10,3", "iPhone10,6", "iPhone11,2", "iPhone14,8", "iPad7,1", "iPhone"}) {
        phone.facts.model = model;
        start(ios).showBanner();
        facade->hideBanner();
        EXPECT_EQ(plugin.calls, "") << model;
    }
    start(android).showBanner();
    facade->hideBanner();
    // The log was never cleared, so this also shows that the loop added nothing. The model is
    // still "iPhone", which does not matter on Android.
    EXPECT_EQ(plugin.calls, "banner;hide;");
}

TEST(Promotion, IsOfferedInEveryKnownCountryButFrance)
{
    for (const char* country : {"DE", "jp", "UK", "AC", "ZW"})
        EXPECT_TRUE(isNowAvailableView(country)) << country;
    // Case is ignored both ways. Unknown codes and the empty one are refused, and "AC AD" must not
    // pass merely because it consists of codes that are known one by one.
    for (const char* country : {"FR", "fr", "MF", "XK", "", "AC AD"})
        EXPECT_FALSE(isNowAvailableView(country)) << country;
}

} // namespace
} // namespace tesk
