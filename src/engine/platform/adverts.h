// The advertising-mediation plug-in.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tesk {

enum class AdvertType { banner, interstitial, rewardedVideo };
enum class AdvertPhase { init, loaded, failed, displayed, playbackBegan, playbackEnded, closed };

struct AdvertEvent {
    // Any other failure is that of a load in the background.
    static constexpr const char* failedToPresent = "failed to present";

    AdvertType type;
    AdvertPhase phase;
    std::string response{}; // of a failure
};

struct AdvertSettings {
    std::optional<std::string> appKey{};
    bool smartBanners = true;
    bool checksWritePermission = true;
    bool bannerAnimation = false;
    bool hasUserConsent = false;
    std::vector<std::string> disabledNetworks{};
    std::vector<AdvertType> types{};
};

class Adverts {
public:
    using Listener = std::function<void(const AdvertEvent&)>;

    virtual ~Adverts() = default;
    // Events arrive later, never from within one of these calls.
    virtual void init(const AdvertSettings& settings, Listener listener) = 0;
    virtual bool isLoaded(AdvertType type) = 0;
    virtual void show(AdvertType type, const std::string& placement) = 0;
    virtual void hide(AdvertType type) = 0;
};

} // namespace tesk
