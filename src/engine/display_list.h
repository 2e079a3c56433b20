// One frame as a flat list of things to draw: all that a renderer needs to know of the engine.
#pragma once

#include "engine/geometry.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tesk {

// Sides of the screen, whatever the direction of the script.
enum class Align { left, centre, right };

struct TextStyle {
    std::string font{}; // a resource path; empty for the system font
    double size = 14;   // the em, in content units
    double width = 0;   // lines wrap here; 0 makes the box as wide as the text
    Align align = Align::left;
    double height = 0; // cuts the text off; 0 makes the box as tall as the text
    bool bold = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct PictureDraw {
    std::string path;
    Rect source{0, 0, 1, 1}; // as fractions of the picture

    friend bool operator==(const PictureDraw&, const PictureDraw&) = default;
};

// A filled rectangle. Corners of half its size make it a circle.
struct ShapeDraw {
    double cornerRadius = 0;

    friend bool operator==(const ShapeDraw&, const ShapeDraw&) = default;
};

struct TextDraw {
    std::string text;
    TextStyle style;

    friend bool operator==(const TextDraw&, const TextDraw&) = default;
};

struct Particle {
    Vec2 centre;
    double size = 0;
    double rotation = 0;
    Color color;

    friend bool operator==(const Particle&, const Particle&) = default;
};

// Square copies of one texture, placed in the item's own coordinates.
struct ParticlesDraw {
    std::string texture;
    bool additive = false;
    std::vector<Particle> particles;

    friend bool operator==(const ParticlesDraw&, const ParticlesDraw&) = default;
};

// A grey picture stretched over `box`: white lets the item through; black, and all outside, hides it.
struct MaskDraw {
    std::string path;
    Rect box;
    Transform transform;

    friend bool operator==(const MaskDraw&, const MaskDraw&) = default;
};

struct DrawItem {
    std::variant<PictureDraw, ShapeDraw, TextDraw, ParticlesDraw> what;
    Rect box;            // in the item's own coordinates
    Transform transform; // from those to the content area
    Color color;         // multiplies the item; its alpha includes that of every group around it
    std::optional<MaskDraw> mask;

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// Bottom to top. Two equal lists make the same picture, so the second need not be drawn.
using DisplayList = std::vector<DrawItem>;

} // namespace tesk
