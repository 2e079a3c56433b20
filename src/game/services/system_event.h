// The application's life cycle: saves on the way to the background, and on the way back puts away the
// spinner that an advert or a web page left behind.
#pragma once

#include "engine/platform/device.h"
#include "engine/time.h"

#include <optional>

namespace tesk {

class Engine;
class Saver;

class SystemEvent {
public:
    SystemEvent(Engine& engine, PlatformName platform, Saver& saver, Action stopSpinner);
    SystemEvent(const SystemEvent&) = delete;

    // Set by the advertising facade; empty until the first advert. On Android an advert is a screen of its
    // own, and the resume from it must leave the spinner up for the web page that follows.
    std::optional<bool> isInterStitialShow;

private:
    void resume();

    PlatformName platform_;
    Action stopSpinner_;
};

} // namespace tesk
