/*
 * Draws the engine's frames with SDL's software renderer onto an image in memory. Image, surface,
 * target and renderer are declared in the order in which each needs the one before.
 */
#include "support/filmed_renderer.h"

#include <thread>

namespace tesk {

FilmedRenderer::FilmedRenderer(Desktop& desktop, int width, int height)
    : desktop_(desktop), film_(width, height), surface_(sdl::surfaceOn(film_)),
      target_(SDL_CreateSoftwareRenderer(surface_.get())),
      renderer_(target_.get(), desktop.resources, desktop.typesetter, desktop.masks,
                Renderer::Pace::keepsTime)
{
}

std::vector<std::string> FilmedRenderer::drawNextFrame()
{
    const Stage::Frame frame = desktop_.engine.nextFrame();
    renderer_.draw(frame.items);
    // Copied before the upcoming pictures are prepared, so it tells of the draw alone.
    std::vector<std::string> waitedFor = renderer_.counts().stalls;
    while (renderer_.prepare(frame.upcoming))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return waitedFor;
}

} // namespace tesk
