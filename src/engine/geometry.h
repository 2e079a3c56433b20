// Points, rectangles, colours and transforms, all in content units with y downwards.
#pragma once

namespace tesk {

// The content area. The platform scales it to the window and letterboxes it.
inline constexpr double W = 480;
inline constexpr double H = 320;

struct Vec2 {
    double x = 0;
    double y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(Vec2, Vec2) = default;
};

inline constexpr Vec2 screenCentre{W / 2, H / 2};

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return left + width; }
    constexpr double bottom() const { return top + height; }
    constexpr Vec2 centre() const { return {left + width / 2, top + height / 2}; }
    constexpr bool contains(Vec2 p) const
    {
        return p.x >= left && p.x <= right() && p.y >= top && p.y <= bottom();
    }
    constexpr bool overlaps(const Rect& other) const
    {
        return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr Rect screenRect{0, 0, W, H};

// The point of an object that its position names, and about which it turns and scales.
namespace anchor {
inline constexpr Vec2 topLeft{0, 0};
inline constexpr Vec2 top{0.5, 0};
inline constexpr Vec2 centre{0.5, 0.5};
inline constexpr Vec2 right{1, 0.5};
} // namespace anchor

// Where an object goes. Written {left, top, width, height}, it is anchored by its top-left corner.
struct Place {
    Vec2 at;
    Vec2 size;
    Vec2 anchor;

    constexpr Place(Vec2 position, Vec2 extent, Vec2 pivot) : at(position), size(extent), anchor(pivot) {}
    constexpr Place(double left, double top, double width, double height)
        : Place({left, top}, {width, height}, anchor::topLeft)
    {
    }
    constexpr Place(const Rect& r) : Place(r.left, r.top, r.width, r.height) {}
};

constexpr Place centred(Vec2 centre, double width, double height)
{
    return {centre, {width, height}, anchor::centre};
}

inline constexpr Place fullScreen = centred(screenCentre, W, H);

struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};

// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform of(Vec2 position, double degrees, Vec2 scale);

    constexpr Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright rectangle around the transformed one.
    Rect bounds(const Rect& rect) const;
    // Of a transform that flattens everything, the inverse gives points that lie in no rectangle.
    Transform inverse() const;
    // `inner` first, then this one.
    Transform operator*(const Transform& inner) const;
    friend bool operator==(const Transform&, const Transform&) = default;
};

} // namespace tesk
