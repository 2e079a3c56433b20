#include "game/hud/pillar.h"

namespace tesk {

void buildPillar(Node group, Color colour)
{
    // No screen is both wider and taller than the content area, so the corners never show.
    group.moveTo(screenCentre);
    for (const Vec2 side : {Vec2{0, -H}, Vec2{W, 0}, Vec2{0, H}, Vec2{-W, 0}})
        group.addRect(centred(side, W, H), colour).swallowTouches();
}

} // namespace tesk
