/*
 * Picks one of two fixed layouts from the device's width in pixels and its pixels per content
 * unit.
 */
#include "game/hud/screen_class.h"

#include <algorithm>

namespace tesk {

ScreenClass ScreenClass::of(const DeviceInfo& device)
{
    constexpr double largestCompactScale = 2;
    constexpr double largestCompactPixels = 640;
    constexpr ScreenClass normal{0, 275, 260, {96, 0, "img/UI/item_btn1.png", "img/UI/item_btn2.png"}};
    constexpr ScreenClass compact{10, 270, 255, {72, -24, "img/UI/item_btn3.png", "img/UI/item_btn4.png"}};

    const double scale = device.pixels.x / std::min(device.actualContent.x, device.actualContent.y);
    // Both limits are inclusive and both must hold: 640 pixels over 320 units is scale 2 and
    // compact, 960 over 320 is 3 and normal.
    return scale <= largestCompactScale && device.pixels.x <= largestCompactPixels ? compact : normal;
}

} // namespace tesk
