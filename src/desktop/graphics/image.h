// A picture in memory, and the few things that are done to one before it becomes a texture.
#pragma once

#include "engine/geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tesk {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0; // not premultiplied

    friend bool operator==(Pixel, Pixel) = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    bool opaque = false; // known to have no alpha, so it can be drawn without blending

    Image() = default;
    Image(int w, int h, Pixel fill = {}) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), fill)
    {
    }

    // Empty, with a line in the log, if the file holds no picture. Several threads may load at once.
    static Image load(const std::string& file);
    // White, with smooth edges and one clear pixel all round. Sizes are in pixels.
    static Image roundedRect(int w, int h, double radius);

    bool savePng(const std::string& file) const;

    bool empty() const { return pixels.empty(); }
    int pitch() const { return width * int(sizeof(Pixel)); }
    Pixel& at(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    Pixel at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }

    Image halved() const;
    // From 0 to 1, at a point given as fractions of the size. All outside is dark.
    double lightAt(Vec2 fraction) const;
};

} // namespace tesk
