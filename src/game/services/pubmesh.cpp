/*
 * Passes advert requests to the plug-in and turns its events into the game's callbacks. An
 * interstitial request marks a continuation as due, and whichever comes first, the closing, a
 * failure to present or the fall-back timer, uses it up. The rewarded video has its own two
 * callbacks and stops the music while it plays. The callbacks and flags live in the object, so a
 * new request replaces what the last one left.
 */
#include "game/services/pubmesh.h"

#include "engine/platform/storage.h"
#include "game/services/pubmesh_banner_show_enabled.h"
#include "game/services/sound.h"

#include <utility>

namespace tesk {
namespace {

// Android's plug-in may take a request and never answer it.
constexpr Ms androidPatience = 500ms;

const char* placementName(Placement placement)
{
    // Indexed by the enum's value, so the order must match Placement: to_bbs is 3 and gives
    // "to_bbs".
    constexpr const char* names[] = {"continue", "to_menu", "from_end", "to_bbs", "to_guide", "to_answer"};
    return names[static_cast<int>(placement)];
}

bool leadsToWebPage(Placement placement)
{
    // Relies on the web placements standing last in the enum.
    return placement >= Placement::to_bbs;
}

std::optional<std::string> keyFor(PlatformName platform, const config::ByPlatform& appKey)
{
    if (platform == PlatformName::desktop)
        return std::nullopt;
    return platform == PlatformName::ios ? appKey.ios : appKey.android;
}

} // namespace

void Pubmesh::init(const config::ByPlatform& appKey)
{
    // The flag is set as it is read, so a second call returns here.
    if (std::exchange(isInitialised_, true))
        return;
    const DeviceInfo& device = game_.device.info();
    isBannerAllowed_ = PubmeshBannerShowEnabled::isEnabled(device.platform, device.model);

    const AdvertSettings settings{
        .appKey = keyFor(device.platform, appKey),
        .smartBanners = false,
        .checksWritePermission = false,
        .bannerAnimation = true,
        .hasUserConsent =
            device.isSimulator || game_.preferences.getBool(consentCategory, consentKey).value_or(true),
        .disabledNetworks = {"mintegral", "my_target", "unity_ads"},
        .types = {AdvertType::banner, AdvertType::interstitial, AdvertType::rewardedVideo},
    };
    game_.plugin.init(settings, [this](const AdvertEvent& event) {
        if (event.type == AdvertType::interstitial)
            onInterstitialEvent(event);
        else if (event.type == AdvertType::rewardedVideo)
            onVideoEvent(event.phase);
    });
}

void Pubmesh::showBanner()
{
    if (isBannerAllowed_)
        game_.plugin.show(AdvertType::banner, "banner");
}

void Pubmesh::hideBanner()
{
    if (isBannerAllowed_)
        game_.plugin.hide(AdvertType::banner);
}

bool Pubmesh::isLoaded(AdvertType type)
{
    return isInitialised_ && game_.plugin.isLoaded(type);
}

bool Pubmesh::isWorthAsking()
{
    return !game_.device.info().isSimulator && game_.device.isOnline();
}

void Pubmesh::showInterstitial(Placement placement, Action continuation)
{
    // Installed before the request, which may run it at once when no advert is loaded.
    setCallback(AdvertCallback::interstitialClosedCallback, std::move(continuation));
    showInterstitial(placement);
}

void Pubmesh::showInterstitial(Placement placement)
{
    // A timer left from the last request would use up this one's continuation.
    fallBack_.cancel();
    isContinuationDue_ = true;
    // Must come before the request: with no advert loaded, continueWithoutAdvert stops the spinner
    // and clears the flag within that call.
    if (leadsToWebPage(placement)) {
        game_.isInterStitialShow = true;
        game_.startSpinner();
    }
    requestInterstitial(placement);
}

void Pubmesh::requestInterstitial(Placement placement)
{
    const bool isAndroid = game_.device.info().platform == PlatformName::android;
    if (isLoaded(AdvertType::interstitial))
        presentInterstitial(placement, isAndroid ? std::optional(androidPatience) : std::nullopt);
    else
        continueWithoutAdvert();
}

void Pubmesh::presentInterstitial(Placement placement, std::optional<Ms> patience)
{
    // Armed before show, so that a displayed event can cancel it however early it comes.
    if (patience)
        fallBack_ = game_.clock.after(*patience, [this] { continueWithoutAdvert(); });
    game_.plugin.show(AdvertType::interstitial, placementName(placement));
}

void Pubmesh::showRewardedVideo()
{
    if (!isInitialised_)
        return;
    // Set before show, so a failure reported during that call already counts.
    isVideoRequested_ = true;
    game_.plugin.show(AdvertType::rewardedVideo, "hint_reword");
}

void Pubmesh::onInterstitialEvent(const AdvertEvent& event)
{
    // Other failures, such as one while loading, leave the continuation alone.
    if (event.phase == AdvertPhase::failed && event.response == AdvertEvent::failedToPresent)
        continueWithoutAdvert();
    else if (event.phase == AdvertPhase::displayed)
        fallBack_.cancel();
    else if (event.phase == AdvertPhase::closed)
        continueOnce();
}

void Pubmesh::onVideoEvent(AdvertPhase phase)
{
    // The reward is given at the end of playback, apart from the closing. A failure counts only if
    // a video was asked for, so a failed load does not run the closing callback.
    if (phase == AdvertPhase::playbackBegan)
        game_.sound.BGMStop();
    else if (phase == AdvertPhase::playbackEnded)
        run(AdvertCallback::rewardedVideoRewardedCallback);
    else if (phase == AdvertPhase::closed || (phase == AdvertPhase::failed && isVideoRequested_))
        endVideo();
}

// An advert that turns up after the fall-back has fired still reports its closing.
void Pubmesh::continueOnce()
{
    // Cleared before the callback runs, so a callback that asks for another interstitial can mark
    // its own continuation as due.
    if (std::exchange(isContinuationDue_, false))
        run(AdvertCallback::interstitialClosedCallback);
}

// Shared by the missing advert, the failure to present and the timer. If the continuation has
// already run, this only clears the timer, the spinner and the flag.
void Pubmesh::continueWithoutAdvert()
{
    fallBack_.cancel();
    continueOnce();
    game_.stopSpinner();
    game_.isInterStitialShow = false;
}

void Pubmesh::endVideo()
{
    // Cleared first, so that a new request made in the callback is not wiped out.
    isVideoRequested_ = false;
    run(AdvertCallback::rewardedVideoClosedCallback);
    game_.sound.BGMPlay();
}

void Pubmesh::run(AdvertCallback slot)
{
    // A copy, since a callback may replace itself.
    if (const Action callback = callbacks_[slot])
        callback();
}

} // namespace tesk
