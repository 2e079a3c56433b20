// Easing curves: each maps the fraction of a tween's time to the fraction of its way.
#pragma once

namespace tesk {

using Easing = double (*)(double);

namespace ease {
double linear(double t);
double inQuad(double t);
double inQuart(double t);
double outQuad(double t);
double inOutQuad(double t);
double inOutSine(double t);
double outExpo(double t);
double inBounce(double t);
double inOutBounce(double t);
// At the target by half the time, and back at the start by the end.
double thereAndBack(double t);
} // namespace ease

} // namespace tesk
