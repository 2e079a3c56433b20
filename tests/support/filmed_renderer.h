// A window's renderer that draws into a picture in memory, and gets the pictures that a frame names as
// upcoming all ready before the next: what a frame still waits for was named too late or not at all.
#pragma once

#include "desktop/desktop.h"
#include "desktop/graphics/renderer.h"

#include <string>
#include <vector>

namespace tesk {

class FilmedRenderer {
public:
    FilmedRenderer(Desktop& desktop, int width, int height);

    // Draws the engine's next frame, and says which pictures it had to wait for.
    std::vector<std::string> drawNextFrame();

private:
    Desktop& desktop_;
    Image film_;
    sdl::Surface surface_;
    sdl::Renderer target_;
    Renderer renderer_;
};

} // namespace tesk
