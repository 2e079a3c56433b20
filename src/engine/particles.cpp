/*
 * Turns an emitter's parameters into the particles visible at a given moment, computing them
 * afresh instead of stepping them along. `particlesAt` works out which birth numbers could still
 * be in flight, seeds a generator from each number, and has `particleAged` draw that particle's
 * traits and place it by its age. Because nothing is remembered between calls, the same time and
 * seed give the same particles. `reach` bounds the flights by the extremes of the same ranges, so
 * a change to the motion must be made in both.
 */
#include "engine/particles.h"

#include "engine/random.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tesk {

namespace {

constexpr double fullTurn = 2 * std::numbers::pi;

// Reads a number, or a list of numbers, into `fields`. Anything else leaves them as they are.
void read(const Json& table, const char* key, std::initializer_list<double*> fields)
{
    const auto value = table.find(key);
    // In nlohmann::json a lone number has size 1 and iterates over itself, so "rate": 20 and
    // "life": [1, 2] take the same path. A list of the wrong length is ignored whole, while an
    // entry that is no number skips just its own field.
    if (value == table.end() || value->size() != fields.size())
        return;
    auto number = value->begin();
    for (double* field : fields) {
        if (number->is_number())
            *field = number->get<double>();
        ++number;
    }
}

void read(const Json& table, const char* key, EmitterParams::Range& range)
{
    read(table, key, {&range.low, &range.high});
}

void read(const Json& table, const char* key, Color& color)
{
    read(table, key, {&color.r, &color.g, &color.b, &color.a});
}

Color colorAt(const EmitterParams& params, double progress)
{
    const auto mix = [&](double Color::*part) {
        return std::lerp(params.startColor.*part, params.endColor.*part, progress);
    };
    // A length of 0 gives 1 at once and never divides. With fadeIn 0.2, a particle at progress 0.1
    // has half its alpha; fades that overlap multiply.
    const auto ramp = [](double done, double length) { return done < length ? done / length : 1; };
    const double fade = ramp(progress, params.fadeIn) * ramp(1 - progress, params.fadeOut);
    return {mix(&Color::r), mix(&Color::g), mix(&Color::b), mix(&Color::a) * fade};
}

// The order of the draws is part of the result: moving, adding or removing one changes every trait
// drawn after it for a given seed.
std::optional<Particle> particleAged(const EmitterParams& params, double age, Random random)
{
    const auto draw = [&](EmitterParams::Range range) { return random.between(range.low, range.high); };
    const double life = draw(params.life);
    // Age is never negative here, so whatever passes has a life above zero, and the divisions by
    // it below are sound.
    if (age >= life)
        return std::nullopt;

    const Vec2 birthPlace{draw(params.x), draw(params.y)};
    const double direction = draw(params.angle) * fullTurn / 360;
    const Vec2 velocity = Vec2{std::cos(direction), std::sin(direction)} * draw(params.speed);
    const double sway = draw(params.sway), swayPeriod = draw(params.swayPeriod);
    const double swayPhase = draw({0, fullTurn});
    const double startSize = draw(params.startSize), growth = draw(params.growth);
    const double rotation = draw(params.rotation), spin = draw(params.spin);

    const Vec2 swayed{sway * std::sin(swayPhase + fullTurn * age / swayPeriod), 0};
    return Particle{.centre = birthPlace + velocity * age + params.gravity * (age * age / 2) + swayed,
                    .size = startSize * std::lerp(1, growth, age / life),
                    .rotation = rotation + spin * age,
                    .color = colorAt(params, age / life)};
}

} // namespace

EmitterParams EmitterParams::fromJson(const Json& table, std::string texture)
{
    EmitterParams params;
    params.texture = std::move(texture);
    // The const operator[] must not be given an absent key, hence `contains` first.
    params.additive = table.contains("additive") && table["additive"] == true;
    read(table, "rate", {&params.rate});
    read(table, "life", params.life);
    read(table, "x", params.x);
    read(table, "y", params.y);
    read(table, "angle", params.angle);
    read(table, "speed", params.speed);
    read(table, "gravity", {&params.gravity.x, &params.gravity.y});
    read(table, "sway", params.sway);
    read(table, "swayPeriod", params.swayPeriod);
    read(table, "startSize", params.startSize);
    read(table, "growth", params.growth);
    read(table, "rotation", params.rotation);
    read(table, "spin", params.spin);
    read(table, "startColor", params.startColor);
    read(table, "endColor", params.endColor);
    read(table, "fadeIn", {&params.fadeIn});
    read(table, "fadeOut", {&params.fadeOut});
    return params;
}

Rect EmitterParams::reach() const
{
    // How far flight and gravity can each carry a particle, summed up one direction at a time.
    Vec2 least, most;
    const auto include = [&](Vec2 p) {
        least = {std::min(least.x, p.x), std::min(least.y, p.y)};
        most = {std::max(most.x, p.x), std::max(most.y, p.y)};
    };
    const auto fly = [&](double degrees) {
        include(Transform::of({}, degrees, {1, 1})({speed.high * life.high, 0}));
    };
    fly(angle.low);
    fly(angle.high);
    // Between the two end angles a flight reaches furthest along an axis where it points straight
    // down it. For angles 45 to 135 this adds 90, the lowest point, which neither end reaches.
    for (double axis = std::ceil(angle.low / 90) * 90; axis < angle.high; axis += 90)
        fly(axis);

    const Vec2 fall = gravity * (life.high * life.high / 2);
    // Half the diagonal of the largest square, so that it fits at any rotation. Size runs from the
    // start size to its product with growth, so a growth below 1 leaves the start as the largest.
    const double radius = startSize.high * std::max(growth.high, 1.0) / std::numbers::sqrt2;
    const double left = x.low + least.x + std::min(fall.x, 0.0) - sway.high - radius;
    const double right = x.high + most.x + std::max(fall.x, 0.0) + sway.high + radius;
    const double top = y.low + least.y + std::min(fall.y, 0.0) - radius;
    const double bottom = y.high + most.y + std::max(fall.y, 0.0) + radius;
    return {left, top, right - left, bottom - top};
}

std::vector<Particle> EmitterParams::particlesAt(Ms time, std::uint64_t seed) const
{
    std::vector<Particle> particles;
    if (rate <= 0)
        return particles;
    // Particle n is born at n / rate. Numbers below zero are those that were in flight at the start.
    const double seconds = std::chrono::duration<double>(time).count();
    // With rate 2, a longest life of 3 and time 0, n runs from -6 to 0; those whose own life is
    // already over are dropped below.
    for (auto n = std::int64_t(std::ceil((seconds - life.high) * rate)); double(n) / rate <= seconds; ++n) {
        // The extra `next` scatters neighbouring numbers to unrelated states. A negative n merely
        // wraps round in the unsigned sum.
        const Random random(Random(seed + std::uint64_t(n)).next());
        if (const auto particle = particleAged(*this, seconds - double(n) / rate, random))
            particles.push_back(*particle);
    }
    return particles;
}

} // namespace tesk
