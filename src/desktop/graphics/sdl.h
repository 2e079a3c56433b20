// Owning pointers to SDL's objects, and the way between its surfaces and our images.
#pragma once

#include "desktop/graphics/image.h"
#include "desktop/owned.h"

#include <SDL.h>

#include <stdexcept>

namespace tesk::sdl {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using Window = Owned<SDL_Window, SDL_DestroyWindow>;

inline constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_RGBA32;

inline std::runtime_error error(const std::string& what)
{
    return std::runtime_error(what + ": " + SDL_GetError());
}

// Shares the image's pixels, so it must not outlive them.
inline Surface surfaceOn(const Image& image)
{
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.pitch(), pixelFormat));
}

} // namespace tesk::sdl
