// Opens the game's pages in the browser: the stores at once, the others after an interstitial.
#pragma once

#include "game/services/pubmesh.h"

namespace tesk {

class Alerts;

class Links {
public:
    Links(Device& device, Pubmesh& pubmesh, Alerts& alerts)
        : device_(device), pubmesh_(pubmesh), alerts_(alerts)
    {
    }

    void openStorePage() { openInStore(config::storePage); }
    void openOtherGamePage() { openInStore(config::otherGamePage); }

    // False, with an alert to the player, when the device is offline.
    bool checkConnection();
    // Checks the connection, and shows an interstitial first when a placement is given.
    void open(const std::string& url, std::optional<Placement> advert);

private:
    void openInStore(const config::ByPlatform& page);

    Device& device_;
    Pubmesh& pubmesh_;
    Alerts& alerts_;
};

} // namespace tesk
