// Sets of bolts and screws, each taken out by a tap with the right tool selected.
#pragma once

#include "game/rooms/room.h"

namespace tesk {

struct Fastener {
    const char* name;
    Flag flag; // 1 once it is out
    const char* picture;
    Place place;
    Area area;
    std::optional<double> fallsTo{}; // a screw drops to this y; without one it fades away
};

inline constexpr Ms screwTurnTime = 1000ms;
inline constexpr Ms screwFallTime = 450ms;
inline constexpr Ms screwFadeTime = 150ms;

// A bolt vanishes at once. `onLast` runs at the tap on the last of the set.
void addBolts(const Room& room, Item tool, Se sound, const std::vector<Fastener>& bolts, Action onLast = {});
// A screw turns first. `onTap` runs at the tap on each, with its flag already set.
void addScrews(const Room& room, Item tool, const std::vector<Fastener>& screws,
               std::function<void(Flag)> onTap);

} // namespace tesk
