/*
 * Draws a display list with SDL's software renderer into an image in memory, and hands back a copy
 * with full alpha.
 */
#include "desktop/graphics/camera.h"

#include "desktop/desktop.h"
#include "desktop/graphics/renderer.h"

namespace tesk {

struct Camera::Film {
    Film(Desktop& desktop, PixelSize size)
        : image(size.width, size.height), surface(sdl::surfaceOn(image)),
          target(SDL_CreateSoftwareRenderer(surface.get())),
          renderer(target.get(), desktop.resources, desktop.typesetter, desktop.masks), meters(desktop.meters)
    {
        if (!target)
            throw sdl::error("cannot draw");
    }

    // Each of the next four is built on the one above, so their order matters, for destruction
    // too.
    Image image;
    sdl::Surface surface;
    sdl::Renderer target;
    Renderer renderer;
    DesktopMeters& meters;
};

Camera::Camera(Desktop& desktop, PixelSize size) : film_(std::make_unique<Film>(desktop, size)) {}
// Defined here because unique_ptr can delete a Film only where that type is complete.
Camera::~Camera() = default;

Image Camera::shoot(const DisplayList& list)
{
    film_->renderer.draw(list);
    film_->meters.setTextureBytes(film_->renderer.textureBytes());
    Image shot = film_->image;
    for (Pixel& pixel : shot.pixels)
        pixel.a = SDL_ALPHA_OPAQUE; // blending rounds it down a little
    return shot;
}

} // namespace tesk
