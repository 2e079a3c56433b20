#include "game/spare/house_ads.h"
#include "game/spare/pubmesh_old.h"
#include "game/spare/spare_fixture.h"
#include "game/spare/web_adverts.h"

namespace tesk {
namespace {

const std::string site = std::string("https://") + config::makerHost;

// The Rig base is complete before the facade takes its parts. The facade also writes to
// isInterStitialShow, which is therefore declared ahead of it. Since init runs in the constructor,
// loading starts at time 0.
struct OldFacade : Rig {
    OldFacade(AdvertMode mode, Ms fallBack)
        : Rig({.adverts = mode}),
          facade({desktop.adverts, desktop.device, desktop.preferences, engine.clock, sound,
                  isInterStitialShow, [this] { spinner.start(); }, [this] { spinner.stop(); }},
                 fallBack)
    {
        facade.init(config::advertKeys);
    }

    void request(Placement placement)
    {
        // Notes the time of each continuation, so a second one would show up as an extra entry.
        facade.showInterstitial(placement, [this] { continued.push_back(engine.clock.now()); });
    }

    std::optional<bool> isInterStitialShow;
    PubmeshOld facade;
    std::vector<Ms> continued;
};

TEST(OlderFacade, GivesUpWhenNoAdvertLoads)
{
    for (const auto& [placement, end] :
         {std::pair{Placement::to_guide, 700ms}, {Placement::to_menu, 100ms}}) {
        OldFacade rig(AdvertMode::none, PubmeshOld::debugFallBack);
        rig.request(placement);
        // Only the way to the guide shows the spinner while it waits, and it also waits longer:
        // 700 ms against 100 ms.
        EXPECT_EQ(rig.spinner.isSpinning(), placement == Placement::to_guide);
        rig.wait(10s);
        EXPECT_EQ(rig.continued, std::vector{end});
        EXPECT_FALSE(rig.spinner.isSpinning());
        EXPECT_EQ(rig.isInterStitialShow, false);
    }
}

TEST(OlderFacade, WaitsForALateAdvertAndPausesTheMusicForIt)
{
    OldFacade rig(AdvertMode::sample, PubmeshOld::scriptFallBack);
    rig.sound.BGMPlay(Bgm::dark);
    rig.wait(450ms); // the sample loads at 1000 ms, just before the last look
    rig.request(Placement::continue_);
    rig.wait(9550ms);
    // At 450 + 9550 = 10000 ms the advert is still up. The game must neither continue nor play
    // music until it is closed.
    EXPECT_TRUE(rig.continued.empty());
    EXPECT_TRUE(rig.speakers.busy().empty());

    ASSERT_TRUE(rig.touch("advertClose"));
    EXPECT_EQ(rig.continued, std::vector{10000ms});
    EXPECT_EQ(rig.speakers.busy(), std::set{channelOf(Bgm::dark)});
}

TEST(OlderFacade, FallsBackOnceWhenTheAdvertIsSlowToShow)
{
    OldFacade rig(AdvertMode::sample, 60ms); // the sample takes 100 ms
    rig.wait(1s);
    rig.request(Placement::from_end);
    rig.wait(1s);
    ASSERT_TRUE(rig.touch("advertClose"));
    // Asked at 1000 ms, the facade falls back at 1060 ms, before the advert appears at 1100 ms.
    // Closing it at 2000 ms must not continue the game again.
    EXPECT_EQ(rig.continued, std::vector{1060ms});
}

TEST(OlderFacade, IgnoresAVideoThatFails)
{
    OldFacade rig(AdvertMode::none, PubmeshOld::scriptFallBack);
    Strings heard;
    rig.facade.setCallback(AdvertCallback::rewardedVideoClosedCallback, [&] { heard.push_back("closed"); });
    rig.facade.setCallback(AdvertCallback::rewardedVideoRewardedCallback, [&] { heard.push_back("reward"); });
    rig.facade.showRewardedVideo();
    rig.wait(10s);
    // A video that fails was neither watched nor closed, so neither callback may run.
    EXPECT_EQ(heard, Strings{});
}

TEST(WebAdverts, TheBannerOpensOnlyWebLinksAndStaysUp)
{
    Rig rig({.platform = PlatformName::android});
    rig.desktop.web.serve(
        site + "/devAd/20180604_tesk_and_32050_ja.html",
        R"(<a href="content://x"></a> <a href="file:///etc/passwd"></a> <a href="http://a.example/">)");
    int links = 0;
    BannerAd banner(rig.desktop.web, rig.desktop.device, [&] { ++links; });
    EXPECT_TRUE(rig.showsNothing());

    banner.show();
    for (const char* link : {"link1", "link2", "link3", "link3"})
        EXPECT_TRUE(rig.touch(link));
    EXPECT_EQ(rig.opened, Strings(2, "http://a.example/"));
    // Four touches give two openings but three callbacks, so the callback does not count opened
    // pages.
    EXPECT_EQ(links, 3);
    banner.hide();
    EXPECT_TRUE(rig.showsNothing());
}

TEST(WebAdverts, TheInterstitialEndsByItsLinkOrItsCross)
{
    for (const std::string link : {"link1", "link2"}) {
        Rig rig({.platform = PlatformName::ios});
        std::string heard;
        // This advert is up as soon as it is constructed, unlike the banner, which waits for
        // show().
        const InterstitialAd advert(
            rig.desktop.web, rig.desktop.device, [&] { heard += "close"; }, [&] { heard += "link"; });
        ASSERT_TRUE(rig.touch(link));
        EXPECT_EQ(heard, link == "link1" ? "link" : "close");
        EXPECT_EQ(rig.opened.size(), link == "link1" ? 1u : 0u);
        EXPECT_TRUE(rig.showsNothing());
    }
}

struct HouseAdvert : Rig {
    using Rig::Rig;

    void serve(const std::string& stem, const std::optional<std::string>& linkFile)
    {
        desktop.web.serve(site + "/a/" + stem + ".png", desktop.resources.read("icon.png").value());
        // Without a link file the address stays unserved, so that the request for it fails.
        if (linkFile)
            desktop.web.serve(site + "/a/" + stem + ".txt", *linkFile);
    }

    void start(const std::string& language, const std::string& type = {})
    {
        engine.scenes.setVariable("device_language", language);
        advert.emplace(
            layer,
            HouseAds::Needs{desktop.web, desktop.device, desktop.resources, engine.scenes, sound, spinner},
            type);
        // The spinner already turns when the advert starts, so the advert has to stop it on
        // success and on failure alike.
        spinner.start();
        advert->start();
    }

    std::optional<HouseAds> advert;
};

TEST(HouseAds, ShowsThePictureOnceItsLinkHasArrived)
{
    HouseAdvert rig({.platform = PlatformName::ios});
    // The file name is made of type, platform and language: "2", ios and ja give dev2_ios_l_ja.
    // Only the first line of the link file counts.
    rig.serve("dev2_ios_l_ja", "https://a.example/game\r\nsecond line");
    rig.start("ja", "2");
    // The two files arrive one after the other, so nothing may show until two whole transfer times
    // have passed.
    rig.wait(2 * SampleWeb::transferTime - 1ms);
    EXPECT_TRUE(rig.spinner.isSpinning());
    rig.wait(1ms);
    EXPECT_TRUE(rig.touch("houseAd"));
    EXPECT_EQ(rig.opened, Strings{"https://a.example/game"});
    EXPECT_TRUE(rig.touch("houseAdClose"));
    EXPECT_TRUE(rig.showsNothing());
}

TEST(HouseAds, OpensNoLinkButAWebAddress)
{
    HouseAdvert rig;
    rig.serve("dev_android_l_en", "tel:0900123456");
    // German has no advert of its own here and gets the English one.
    rig.start("de");
    rig.wait(1s);
    EXPECT_TRUE(rig.touch("houseAd"));
    EXPECT_EQ(rig.opened, Strings{});
}

TEST(HouseAds, LeavesNothingBehindWhateverFails)
{
    const struct {
        const char* what;
        const char* stem;
        std::optional<std::string> linkFile;
        bool onlineAtStart, onlineLater;
    } cases[] = {
        {"offline", "dev_android_l_en", "https://a.example/", false, false},
        {"offline between the files", "dev_android_l_en", "https://a.example/", true, false},
        {"no picture", "other", "https://a.example/", true, true},
        {"no link file", "dev_android_l_en", std::nullopt, true, true},
        {"empty link file", "dev_android_l_en", "", true, true},
    };
    for (const auto& test : cases) {
        HouseAdvert rig;
        rig.serve(test.stem, test.linkFile);
        rig.isOnline = test.onlineAtStart;
        rig.start("en");
        // The rig is asked for its connection each time, so this takes effect while the first file
        // is still on its way.
        rig.isOnline = test.onlineLater;
        rig.wait(1s);
        EXPECT_TRUE(rig.showsNothing()) << test.what;
    }
}

} // namespace
} // namespace tesk
