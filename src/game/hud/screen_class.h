// The layout numbers that differ between an ordinary screen and a small one. They never change in a run.
#pragma once

#include "engine/platform/device.h"

namespace tesk {

struct ScreenClass {
    struct ItemButton {
        double width;
        double offsetX;
        const char* default_img;
        const char* over_img;
    };

    static ScreenClass of(const DeviceInfo& device);

    double heightLine_plus; // added to the height of the item bar's cover strip
    // The top edge of the lower letterbox bar in play, and in a cut-scene.
    double black_sita_y_default;
    double black_sita_y_animation;
    ItemButton showItemBtn;

    // The other places of the bars are the same on every screen. At rest the upper bar is out of sight.
    static constexpr double black_ue_y_default = -55;
    static constexpr double black_ue_y_animation = -35;
    static constexpr double black_sita_y_off = H;
};

} // namespace tesk
