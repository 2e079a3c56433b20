/*
 * Sends the player to web pages and store pages, choosing the store address by platform and
 * checking the connection only for the former.
 */
#include "game/services/links.h"

#include "game/services/alerts.h"

namespace tesk {

bool Links::checkConnection()
{
    const bool isOnline = device_.isOnline();
    if (!isOnline)
        alerts_.noConnection();
    return isOnline;
}

void Links::open(const std::string& url, std::optional<Placement> advert)
{
    if (!checkConnection())
        return;
    // The page opens in the continuation, after the advert or at once without one.
    if (advert)
        pubmesh_.showInterstitial(*advert, [this, url] { device_.openURL(url); });
    else
        device_.openURL(url);
}

void Links::openInStore(const config::ByPlatform& page)
{
    device_.openURL(device_.info().platform == PlatformName::ios ? page.ios : page.android);
}

} // namespace tesk
