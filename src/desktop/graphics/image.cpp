#include "desktop/graphics/image.h"

#include "desktop/graphics/sdl.h"
#include "engine/log.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace tesk {
namespace {

// Adds pixels up, each counting for as much as it can be seen.
struct Blend {
    int r = 0, g = 0, b = 0, a = 0;

    void add(Pixel p)
    {
        r += p.r * p.a;
        g += p.g * p.a;
        b += p.b * p.a;
        a += p.a;
    }

    Pixel withAlpha(int alpha) const
    {
        const auto mean = [&](int sum) { return std::uint8_t(a > 0 ? (sum + a / 2) / a : 0); };
        return {mean(r), mean(g), mean(b), std::uint8_t(alpha)};
    }
};

// Filtering mixes in the colour of clear pixels, which would put a dark fringe around every shape.
void bleedIntoClearPixels(Image& image)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).a != 0)
                continue;
            Blend around;
            for (int v = std::max(y - 1, 0); v <= std::min(y + 1, image.height - 1); ++v)
                for (int u = std::max(x - 1, 0); u <= std::min(x + 1, image.width - 1); ++u)
                    around.add(image.at(u, v));
            image.at(x, y) = around.withAlpha(0);
        }
}

} // namespace

Image Image::load(const std::string& file)
{
    // Left to the first load, this would be a race between threads.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);

    const sdl::Surface decoded(IMG_Load(file.c_str()));
    const sdl::Surface surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), sdl::pixelFormat, 0)
                                       : nullptr);
    if (!surface) {
        log("Could not read {}: {}", file, SDL_GetError());
        return {};
    }
    Image image(surface->w, surface->h);
    SDL_ConvertPixels(image.width, image.height, sdl::pixelFormat, surface->pixels, surface->pitch,
                      sdl::pixelFormat, image.pixels.data(), image.pitch());
    bleedIntoClearPixels(image);
    return image;
}

Image Image::roundedRect(int w, int h, double radius)
{
    Image image(w + 2, h + 2);
    radius = std::min({radius, w / 2.0, h / 2.0});
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const double dx = std::abs(x + 0.5 - image.width / 2.0) - (w / 2.0 - radius);
            const double dy = std::abs(y + 0.5 - image.height / 2.0) - (h / 2.0 - radius);
            const double outside = (dx > 0 && dy > 0 ? std::hypot(dx, dy) : std::max(dx, dy)) - radius;
            image.at(x, y) = {255, 255, 255, std::uint8_t(255 * std::clamp(0.5 - outside, 0.0, 1.0))};
        }
    return image;
}

bool Image::savePng(const std::string& file) const
{
    return IMG_SavePNG(sdl::surfaceOn(*this).get(), file.c_str()) == 0;
}

Image Image::halved() const
{
    Image half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            Blend four;
            for (int v : {2 * y, std::min(2 * y + 1, height - 1)})
                for (int u : {2 * x, std::min(2 * x + 1, width - 1)})
                    four.add(at(u, v));
            half.at(x, y) = four.withAlpha(four.a / 4);
        }
    bleedIntoClearPixels(half);
    return half;
}

double Image::lightAt(Vec2 fraction) const
{
    if (empty() || !Rect{0, 0, 1, 1}.contains(fraction))
        return 0;
    const double x = std::clamp(fraction.x * width - 0.5, 0.0, width - 1.0);
    const double y = std::clamp(fraction.y * height - 0.5, 0.0, height - 1.0);
    const int left = int(x), right = std::min(left + 1, width - 1);
    const int top = int(y), bottom = std::min(top + 1, height - 1);
    const auto light = [&](int u, int v) { return at(u, v).g * at(u, v).a / (255.0 * 255.0); };
    const auto along = [&](int v) {
        return light(left, v) + (light(right, v) - light(left, v)) * (x - left);
    };
    return along(top) + (along(bottom) - along(top)) * (y - top);
}

} // namespace tesk
