// Where the content area lies on a screen: as large as fits, centred, on whole pixels.
#pragma once

#include "desktop/options.h"

#include <algorithm>
#include <cmath>

namespace tesk {

// From content units to the screen's pixels.
inline Transform letterbox(PixelSize screen)
{
    const double scale = std::min(screen.width / W, screen.height / H);
    const Vec2 margin{std::floor((screen.width - W * scale) / 2 + 0.5),
                      std::floor((screen.height - H * scale) / 2 + 0.5)};
    return Transform::of(margin, 0, {scale, scale});
}

} // namespace tesk
