// Takes screenshots: the window's renderer, drawing into memory without a display.
#pragma once

#include "desktop/graphics/image.h"
#include "desktop/options.h"
#include "engine/display_list.h"

#include <memory>

namespace tesk {

struct Desktop;

class Camera {
public:
    Camera(Desktop& desktop, PixelSize size);
    ~Camera();

    Image shoot(const DisplayList& list);

private:
    struct Film;
    std::unique_ptr<Film> film_;
};

} // namespace tesk
