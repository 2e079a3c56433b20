/*
 * Loads, draws, shrinks and samples pictures whose colours are not premultiplied by alpha.
 * Averages of colour therefore go through Blend, which weighs each pixel by its alpha. Loading and
 * halving both finish by giving clear pixels the colour of their neighbours, so that later
 * filtering finds no stray colour at the edges. SDL reads and writes the pixels through surfaces
 * made on the image.
 */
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
        // An opaque red pixel and a clear black one give 255 * 255 / 255 = 255, still full red,
        // where a plain mean would give 127.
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
    for (int y = 0; y < image.height; ++y) {
        Pixel* row = &image.at(0, y);
        // At the top and bottom the row stands in for its missing neighbour, which keeps the reads
        // inside the image.
        const Pixel* above = y > 0 ? row - image.width : row;
        const Pixel* below = y + 1 < image.height ? row + image.width : row;
        const auto inkAround = [&](int x) { return above[x].a | row[x].a | below[x].a; };
        for (int x = 0; x < image.width; ++x) {
            const int left = std::max(x - 1, 0), right = std::min(x + 1, image.width - 1);
            if (row[x].a != 0 || (inkAround(left) | inkAround(x) | inkAround(right)) == 0)
                continue;
            Blend around;
            for (const Pixel* line : {above, static_cast<const Pixel*>(row), below})
                for (int u = left; u <= right; ++u)
                    around.add(line[u]);
            // Alpha stays 0, so a pixel filled here adds nothing to the sums of those after it,
            // and the image can be changed in place.
            row[x] = around.withAlpha(0);
        }
    }
}

} // namespace

Image Image::load(const std::string& file)
{
    // Left to the first load, this would be a race between threads.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);

    const sdl::Surface decoded(IMG_Load(file.c_str()));
    if (!decoded) {
        log("Could not read {}: {}", file, SDL_GetError());
        return {};
    }
    Image image(decoded->w, decoded->h);
    // Copies colour and alpha as they are, instead of blending them onto the clear image.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, sdl::surfaceOn(image).get(), nullptr);
    image.opaque = std::ranges::all_of(image.pixels, [](Pixel p) { return p.a == SDL_ALPHA_OPAQUE; });
    if (!image.opaque)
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
            // The distance from the pixel's centre to the outline, negative inside. With w = 10
            // and no radius, column 0 lies 0.5 outside and gets alpha 0, while column 1 lies 0.5
            // inside and gets 255.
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
            // An odd last row or column is counted twice: at width 5, the half's column 2 reads
            // column 4 both times.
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
    // Pixel centres lie at halves, so at width 4 a fraction of 0.5 gives 1.5, midway between
    // pixels 1 and 2. Clamping holds the border's value out to the edge.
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
