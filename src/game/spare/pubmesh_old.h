// The older advertising facade, which waits a little for an interstitial and stops the music for it.
#pragma once

#include "game/services/pubmesh.h"

namespace tesk {

class PubmeshOld : public Pubmesh {
public:
    // Its two forms differ only in how long they wait for an advert to be displayed.
    static constexpr Ms debugFallBack = 500ms;
    static constexpr Ms scriptFallBack = 5000ms;

    PubmeshOld(Needs needs, Ms fallBackTime) : Pubmesh(std::move(needs)), fallBackTime_(fallBackTime) {}

private:
    void requestInterstitial(Placement placement) override;
    void onInterstitialEvent(const AdvertEvent& event) override;
    // A video that fails runs neither of its callbacks.
    void onVideoEvent(AdvertPhase phase) override;
    void attempt(Placement placement, int counter);

    Ms fallBackTime_;
    Task retry_;
};

} // namespace tesk
