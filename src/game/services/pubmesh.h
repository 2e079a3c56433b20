// The game's one way to the advertising plug-in: the banner, the interstitials and the rewarded video.
// Until `init` there are no adverts, so every call is harmless.
#pragma once

#include "engine/platform/adverts.h"
#include "engine/scheduler.h"
#include "game/services/build_config.h"

namespace tesk {

class Device;
class Preferences;
class Sound;

// The last three lead to a web page, and put the spinner up until the player is back from it.
enum class Placement { continue_, to_menu, from_end, to_bbs, to_guide, to_answer };

enum class AdvertCallback {
    interstitialClosedCallback,
    rewardedVideoRewardedCallback,
    rewardedVideoClosedCallback
};

class Pubmesh {
public:
    // Where the consent scenes keep the player's answer.
    static constexpr const char* consentCategory = "app";
    static constexpr const char* consentKey = "result_gdpr";

    struct Needs {
        Adverts& plugin;
        Device& device;
        Preferences& preferences;
        Scheduler& clock;
        Sound& sound;
        std::optional<bool>& isInterStitialShow; // shared with SystemEvent
        Action startSpinner, stopSpinner;
    };

    explicit Pubmesh(Needs needs) : game_(std::move(needs)) {}
    Pubmesh(const Pubmesh&) = delete;
    virtual ~Pubmesh() = default;

    // Passes on the consent that is stored at this moment. Only the first call of a run counts.
    void init(const config::ByPlatform& appKey);

    void showBanner();
    void hideBanner();

    void setCallback(AdvertCallback slot, Action callback) { callbacks_[slot] = std::move(callback); }
    bool isLoaded(AdvertType type);

    // Whether a change of scene should ask for an interstitial: online, and not in the simulator.
    bool isWorthAsking();
    // Runs `interstitialClosedCallback` exactly once: after the advert, or at once when there is none.
    void showInterstitial(Placement placement);
    // Installs the continuation first.
    void showInterstitial(Placement placement, Action continuation);

    // Ask `isLoaded` first. A video that fails ends like one closed early.
    void showRewardedVideo();

protected:
    // The steps in which the older facade differs.
    virtual void requestInterstitial(Placement placement);
    virtual void onInterstitialEvent(const AdvertEvent& event);
    virtual void onVideoEvent(AdvertPhase phase);

    // Unless the advert is displayed within `patience`, the game goes on without it.
    void presentInterstitial(Placement placement, std::optional<Ms> patience);
    void continueWithoutAdvert();

    Needs game_;

private:
    void continueOnce();
    void endVideo();
    void run(AdvertCallback slot);

    std::map<AdvertCallback, Action> callbacks_;
    bool isInitialised_ = false;
    bool isBannerAllowed_ = false;
    bool isContinuationDue_ = false;
    bool isVideoRequested_ = false;
    Task fallBack_;
};

} // namespace tesk
