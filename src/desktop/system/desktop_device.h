// A computer as the game's device, passing for whichever device the options describe.
#pragma once

#include "desktop/options.h"

namespace tesk {

class DesktopDevice : public Device {
public:
    struct System {
        std::function<bool()> hasNetwork;
        std::function<bool(const std::string& url)> browse; // is given only well-formed web addresses
        std::function<void()> keepAwake;
    };

    DesktopDevice(const Options& options, System system);

    const DeviceInfo& info() const override { return info_; }
    bool isOnline() override { return !offline_ && system_.hasNetwork(); }
    void hideSystemBars() override {} // a window has none
    void keepAwake() override { system_.keepAwake(); }
    bool openURL(const std::string& url) override;

private:
    DeviceInfo info_;
    bool offline_;
    System system_;
};

} // namespace tesk
