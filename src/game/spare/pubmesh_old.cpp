/*
 * Polls for a loaded interstitial and goes on without one when the attempts run out; music stops
 * while an advert is displayed, and the marked tracks start again when it closes.
 */
#include "game/spare/pubmesh_old.h"

#include "game/services/sound.h"

namespace tesk {
namespace {

constexpr Ms retryTime = 100ms;
constexpr int attempts = 8;
constexpr int attemptsForMenu = 2;

} // namespace

void PubmeshOld::requestInterstitial(Placement placement)
{
    // Otherwise an earlier request could go on polling beside this one.
    retry_.cancel();
    attempt(placement, placement == Placement::to_menu ? attemptsForMenu : attempts);
}

// The last attempt does not look any more.
void PubmeshOld::attempt(Placement placement, int counter)
{
    // Eight attempts look seven times and give up after about 700 ms; the menu's two look once.
    if (--counter == 0)
        continueWithoutAdvert();
    else if (isLoaded(AdvertType::interstitial))
        presentInterstitial(placement, fallBackTime_);
    else
        retry_ = game_.clock.after(retryTime, [=, this] { attempt(placement, counter); });
}

void PubmeshOld::onInterstitialEvent(const AdvertEvent& event)
{
    Pubmesh::onInterstitialEvent(event);
    if (event.phase == AdvertPhase::displayed)
        game_.sound.BGMStop();
    else if (event.phase == AdvertPhase::closed)
        game_.sound.BGMPlay();
}

void PubmeshOld::onVideoEvent(AdvertPhase phase)
{
    if (phase != AdvertPhase::failed)
        Pubmesh::onVideoEvent(phase);
}

} // namespace tesk
