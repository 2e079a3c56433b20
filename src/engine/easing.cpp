/*
 * Computes the easing curves as pure functions of the time fraction. Several are built from
 * another curve: 1 - f(1 - t) runs it backwards and upside down, and inThenOut joins two half-size
 * copies.
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace tesk::ease {

namespace {

// A dropped ball: the fall, and three bounces, each a quarter as high as the one before.
double outBounce(double t)
{
    // Each arc is a unit parabola in x, so bounces 1/4, 1/16 and 1/64 high span 1, 1/2 and 1/4;
    // with the fall's 1 that makes 2.75.
    const double x = t * 2.75;
    const auto arc = [x](double middle, double height) { return 1 - height + (x - middle) * (x - middle); };
    if (x < 1)
        return arc(0, 1);
    if (x < 2)
        return arc(1.5, 1.0 / 4);
    return x < 2.5 ? arc(2.25, 1.0 / 16) : arc(2.625, 1.0 / 64);
}

double inThenOut(Easing in, double t)
{
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

double linear(double t)
{
    return t;
}
double inQuad(double t)
{
    return t * t;
}
double inQuart(double t)
{
    return t * t * t * t;
}
double outQuad(double t)
{
    return 1 - inQuad(1 - t);
}
double inOutQuad(double t)
{
    return inThenOut(inQuad, t);
}
double inOutSine(double t)
{
    return (1 - std::cos(std::numbers::pi * t)) / 2;
}
double outExpo(double t)
{
    // At t = 1 the formula still falls short by 2^-10, so the end is given exactly.
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
}
double inBounce(double t)
{
    return 1 - outBounce(1 - t);
}
double inOutBounce(double t)
{
    return inThenOut(inBounce, t);
}
double thereAndBack(double t)
{
    return 1 - std::abs(1 - 2 * t);
}

} // namespace tesk::ease
