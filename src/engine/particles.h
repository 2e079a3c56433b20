// Particle emitters. A particle's whole flight follows from its number and the time, so an emitter keeps
// no state: it costs nothing while unseen, and is in full flow whenever it is shown.
#pragma once

#include "engine/display_list.h"
#include "engine/json.h"
#include "engine/time.h"

#include <cstdint>

namespace tesk {

// In content units, seconds and degrees (0 is right, 90 is down), relative to the emitter.
struct EmitterParams {
    // Each particle draws its own value from a range; in a parameter file it is written [low, high].
    struct Range {
        double low = 0;
        double high = 0;
    };

    // A key that is absent keeps its default.
    static EmitterParams fromJson(const Json& table, std::string texture);

    std::string texture;
    bool additive = false;
    double rate = 0; // particles a second
    Range life{1, 1};
    Range x, y;
    Range angle, speed;
    Vec2 gravity;
    Range sway, swayPeriod{1, 1};
    Range startSize{8, 8}, growth{1, 1};
    Range rotation, spin;
    Color startColor, endColor;
    double fadeIn = 0, fadeOut = 0; // as fractions of the life

    // No particle ever leaves this rectangle.
    Rect reach() const;
    std::vector<Particle> particlesAt(Ms time, std::uint64_t seed) const;
};

} // namespace tesk
