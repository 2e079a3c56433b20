// The machine that the game runs on, and the services of its system.
#pragma once

#include "engine/geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace tesk {

enum class PlatformName { desktop, android, ios };

struct DeviceInfo {
    PlatformName platform = PlatformName::desktop;
    bool isSimulator = false;
    std::string model{};
    std::string architecture{};
    std::string localeIdentifier{}; // "zh_Hans_CN"
    std::string language{};         // "zh"
    std::string country{};          // "CN"
    std::string uiLanguage{};       // "zh-Hans"
    Vec2 pixels{};                  // the screen held upright, so x is its shorter side
    Vec2 actualContent{};           // the content area grown to the screen's proportions
};

class Device {
public:
    virtual ~Device() = default;
    virtual const DeviceInfo& info() const = 0;
    virtual bool isOnline() = 0;

    // Status bar, Android's system bars and the home indicator of iOS: whichever the platform has.
    virtual void hideSystemBars() = 0;
    virtual void keepAwake() = 0;
    // Opens http and https addresses in the system browser, and refuses all others.
    virtual bool openURL(const std::string& url) = 0;
};

struct Alert {
    std::string title{};
    std::string message{};
    std::vector<std::string> buttons{};
    std::function<void(int button)> onAnswer{}; // buttons count from 1
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Both return at once. Touches go to the dialog until it is answered, but time goes on.
    virtual void showAlert(Alert alert) = 0;
    virtual void requestTracking(std::function<void(const std::string& status)> onAnswer) = 0;
};

} // namespace tesk
