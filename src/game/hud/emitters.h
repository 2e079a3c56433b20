// The game's particle effects: which parameter file goes with which texture, and where each stands.
#pragma once

#include "engine/node.h"

namespace tesk {

class Resources;

struct EmitterKind {
    const char* parameters;
    const char* texture;
    Vec2 at;
};

namespace emitter {
inline constexpr EmitterKind snow{"particle/snow.json", "particle/snow.png", {400, 0}};
inline constexpr EmitterKind snow2{"particle/snow2.json", "particle/snow2.png", {400, 0}};
// Flakes blown in through the crack down the door's latch edge, in the drop bar's close-up.
inline constexpr EmitterKind draught{"particle/draught.json", "particle/snow2.png", {338, 0}};
inline constexpr EmitterKind steam{"particle/steam.json", "particle/steam2.png", {260, 30}};
inline constexpr EmitterKind steam2{"particle/steam2.json", "particle/steam3.png", {250, 130}};
inline constexpr EmitterKind steam3{"particle/steam3.json", "particle/steam2.png", {250, 130}};
inline constexpr EmitterKind steam4{"particle/steam4.json", "particle/steam2.png", {360, 290}};
inline constexpr EmitterKind noise{"particle/noise.json", "particle/noise.png", {240, 160}};
// No scene uses this one.
inline constexpr EmitterKind noise2{"particle/noise2.json", "particle/noise2.png", {320, -10}};
} // namespace emitter

// A running emitter at alpha 1. Without its parameter file it emits nothing.
Node addEmitter(Node parent, Resources& resources, const EmitterKind& kind);

} // namespace tesk
