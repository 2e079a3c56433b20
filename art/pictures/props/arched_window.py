"""The reading room's round-headed window, with its curtains. Its sill is centred on the origin."""

import math

import numpy as np
from mathutils import Vector, noise

from kit import materials as m, shapes as s

HALF, SPRING = 0.6, 0.86  # half its width, and the height at which the arch begins
GLASS = 0.1


def opening(grow=0):
    return [(-HALF - grow, -grow), (HALF + grow, -grow), *s.arc(HALF + grow, 0, 180, (0, SPRING), 32)]


def _bar(start, end, material, width=0.022):
    (x0, z0), (x1, z1) = start, end
    slant = math.degrees(math.atan2(x1 - x0, z1 - z0))
    return s.box(
        (width, 0.03, math.dist(start, end)),
        material,
        at=((x0 + x1) / 2, GLASS, (z0 + z1) / 2),
        turn=(0, slant, 0),
    )


def _snow(level, depth):
    def ring(x):
        corners = abs(x / (HALF / 2) % 1 - 0.5) * 2
        rise = depth * (0.55 + 0.7 * corners**3 + 0.5 * noise.noise(Vector((x * 6, level * 5, 0))))
        return [(x, GLASS + 0.05 + 0.03 * a, level + rise * b) for a, b in s.arc(1, 0, 180, steps=6)]

    return s.loft([ring(x) for x in np.linspace(-HALF, HALF, 97)], m.snow())


def window():
    wood, hub = m.dark_wood(rough=0.35), HALF / 2
    levels = (SPRING / 3, 2 * SPRING / 3, SPRING)
    rays = zip(s.arc(hub, 30, 150, (0, SPRING), 4), s.arc(HALF, 30, 150, (0, SPRING), 4))
    return s.group(
        s.outline(opening(0.1), 0.06, wood, [opening()], 0.012),
        s.outline(opening(0.02), 0.05, wood, [opening(-0.04)], 0.008, at=(0, GLASS, 0)),
        s.box((2 * HALF + 0.3, 0.3, 0.045), wood, 0.012, at=(0, -0.02, -0.02)),
        [_bar((x, 0), (x, SPRING), wood, 0.022 if x else 0.045) for x in (-hub, 0, hub)],
        [_bar((-HALF, z), (HALF, z), wood, 0.045 if z == SPRING else 0.021) for z in levels],
        [_bar(*ray, wood) for ray in rays],
        s.tube([(x, GLASS, z) for x, z in s.arc(hub, 0, 180, (0, SPRING), 24)], 0.013, wood),
        _snow(0.04, 0.08),
        [_snow(z + 0.01, 0.035) for z in levels],
    )


def curtain(side, top=1.9, bottom=-0.66):
    """Velvet, gathered by a cord to the left (-1) or the right (1)."""
    tie, outer = 0.28, HALF + 0.27

    def row(z):
        width = 0.15 + (
            0.3 * (1 - math.exp((tie - z) * 1.5)) if z > tie else 0.09 * (1 - math.exp((z - tie) * 4))
        )
        return [
            (side * (outer - width * u), -0.17 - 0.035 * math.sin(u * 30 + 1.3 * math.sin(u * 9 + z)), z)
            for u in np.linspace(0, 1, 70)
        ]

    cord = s.torus(
        0.075, 0.011, m.cloth("#c9a050"), at=(side * (outer - 0.075), -0.17, tie), turn=(0, -side * 20, 0)
    )
    return s.group(
        s.loft([row(z) for z in np.linspace(bottom, top, 50)], m.cloth("#6e2a22"), closed=False), cord
    )
