"""Firewood, embers and the still flames over which the game plays its moving ones."""

import random

import numpy as np
from mathutils import Vector, noise
from PIL import Image

from kit import materials as m, shapes as s, stage, textures

# Red, green, blue and opacity, from a flame's cool rim to its core.
_HEAT = ((200, 30, 0, 0), (235, 62, 2, 150), (255, 104, 8, 235), (255, 160, 28, 255), (255, 214, 96, 255))


def log(length, radius, burning=False, **where):
    """A round billet along Y, in its bark or charred and cracked over a glowing heart."""
    seed = Vector((length * 37, radius * 91, 0))

    def skin(x, y, z):
        if burning:
            near, next_nearest = noise.voronoi(Vector((x * 36, y * 24, z * 36)) + seed)[0][:2]
            swell = 0.84 + min(0.16, next_nearest - near)
        else:
            swell = 1 + 0.13 * noise.fractal(Vector((x * 70, y * 11, z * 70)) + seed, 0.7, 2, 3)
        return x * swell, y, z * swell

    sides, stations = (56, 90) if burning else (36, 20)
    along = np.linspace(-length / 2, length / 2, stations)
    rings = [[skin(x, y, z) for x, z in s.circle(radius, sides=sides)] for y in along]
    if burning:
        heart = s.cylinder(radius * 0.875, length - 0.004, _glowing("#ff5a0a", 2.6), axis="y")
        return s.group(s.loft(rings, m.stone("#1f1b19", 4)), heart, **where)
    sawn = s.cylinder(radius * 0.87, length + 0.003, m.wood("#7d5c38", "#c4a272", 3, rough=0.8), axis="y")
    growth = [
        s.torus(
            radius * share, 0.0007, m.plain("#6b4a2a"), axis="y", sides=16, at=(0, -length / 2 - 0.0012, 0)
        )
        for share in (0.12, 0.3, 0.46, 0.6, 0.73)
    ]
    return s.group(s.loft(rings, m.wood("#21170f", "#6d5842", 2.5, rough=0.9)), sawn, growth, **where)


def cinders(width, depth, count, glowing=0, **where):
    """Lumps strewn over z = 0, of which the share `glowing` is alight."""
    chance, lumps = random.Random(count), []
    for _ in range(count):
        if chance.random() < glowing:
            material = _glowing(*chance.choice((("#ff4a08", 1.2), ("#ff6a10", 3), ("#c82a04", 0.8))))
        else:
            material = m.stone(chance.choice(("#242120", "#3d3936", "#6d6964")), 6)
        at = (chance.uniform(-0.5, 0.5) * width, chance.uniform(-0.5, 0.5) * depth, chance.uniform(0, 0.008))
        turn = [chance.uniform(0, 180) for _ in "xyz"]
        lumps.append(s.sphere(chance.uniform(0.005, 0.014), material, 0.7, sides=6, at=at, turn=turn))
    return s.group(lumps, **where)


def flames(width, height, seed, **where):
    """A sheet of tongues, centred on the origin. It gives no light: put a lamp beside it."""
    u, up = np.meshgrid(np.linspace(-1, 1, textures.SIDE), np.linspace(1, 0, textures.SIDE))
    swirl, streaks = (textures.noise(seed + i, *size, 3.4).T for i, size in enumerate(((260, 1.3), (60, 5))))
    across = u + 0.075 * swirl * (0.25 + up)
    tongues = 0.62 + 0.23 * np.sin(across * 13 + seed) + 0.15 * np.sin(across * 23 + 2 * seed)
    reach = np.clip(1 - (across / 0.9) ** 2, 0, 1) ** 0.8 * tongues
    heat = np.clip((reach - up) * (1.55 + 0.3 * streaks), 0, 1) * np.clip(up * 9, 0, 1)
    stops = np.linspace(0, 1, len(_HEAT))
    pixels = np.dstack([np.interp(heat**0.7, stops, channel) for channel in zip(*_HEAT)])
    path = textures.store(f"flames-{seed}", Image.fromarray(pixels.astype(np.uint8)))
    material = m.picture(str(path), glow=2.4)
    material.cycles.sample_as_light = False
    return stage.shadowless(s.sheet(width, height, material, curl=0, steps=1, **where))


def _glowing(colour, strength):
    material = m.emission(colour, strength)
    material.cycles.sample_as_light = False
    return material
