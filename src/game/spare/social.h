// Makes the listeners of share buttons, which post the game's name and its store page.
#pragma once

#include "engine/node.h"
#include "game/services/build_config.h"

namespace tesk {

class Device;
class Sharing;

class Social {
public:
    Social(Device& device, Sharing& sharing, std::string appName, const config::ByPlatform& url);
    Social(const Social&) = delete;

    // The button's id chooses the service: "line", "twitter", or any other for the system's popup.
    void listenTo(Node button);

private:
    void share(const std::string& id);

    Device& device_;
    Sharing& sharing_;
    std::string appName_, url_;
};

} // namespace tesk
