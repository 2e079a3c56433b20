/*
 * Builds, combines and inverts the affine maps that place objects, and finds the upright box
 * around a mapped rectangle.
 */
#include "engine/geometry.h"

#include <cmath>
#include <numbers>

namespace tesk {

Transform Transform::of(Vec2 position, double degrees, Vec2 scale)
{
    if (degrees == 0) // as nearly every object is, and every hit test comes through here for each of them
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians), sin = std::sin(radians);
    // As y points down, this turns clockwise: at 90 degrees (1, 0) goes to (0, 1).
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

Rect Transform::bounds(const Rect& rect) const
{
    const Vec2 centre = (*this)(rect.centre());
    // Absolute values keep turned sides from cancelling out: 10 by 20 turned by 90 degrees gives
    // 20 by 10.
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Transform Transform::inverse() const
{
    const double determinant = a * d - b * c;
    // The NaN spreads to every field, and comparisons with it are false, so Rect::contains rejects
    // the mapped points.
    const double k = determinant == 0 ? std::nan("") : 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Transform Transform::operator*(const Transform& inner) const
{
    const Vec2 origin = (*this)({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

} // namespace tesk
