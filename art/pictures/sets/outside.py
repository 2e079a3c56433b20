"""The winter dusk around the house: drifted snow, firs and the sky.

The house stands at the origin and the land lies towards +Y, with the snow at about z = 0.
"""

import math
import random

import cairo
import numpy as np
from mathutils import Vector, noise

from kit import lights, materials as m, shapes as s, stage
from props.fir import fir

SKY_DISTANCE = 120
SKY_SIZE = (400, 160)
HORIZON = 150  # metres below the top of the painted sky
FIR_KINDS = 3


def height_at(x, y):
    """Level by the house, and swelling into drifts further out."""
    place = Vector((x, y, 0))
    swell = min(1, place.length / 14) ** 2
    ripples = 0.03 * noise.noise(place * 1.6) + 0.008 * noise.noise(Vector((x * 4 + y * 3, y * 11, 3)))
    crests = (
        0.3 * min(1, place.length / 5) * (0.3 - abs(noise.noise(Vector((x * 0.45 + y * 0.2, y * 0.4, 7)))))
    )
    return swell * (0.3 + 0.7 * noise.noise(place * 0.17)) + crests + ripples


def ground(height=height_at):
    """Finely meshed at the house, coarsely in the distance."""
    across = np.sinh(np.linspace(-5.5, 5.5, 170)) * 0.9
    away = np.sinh(np.linspace(0, 5.6, 150)) * 0.9
    return s.loft([[(x, y, height(x, y)) for x in across] for y in away], m.snow(), closed=False)


def forest(nearest=9, count=110, clearing=1.6):
    """Firs from `nearest` metres on, leaving a way `clearing` metres to each side of the Y axis."""
    chance = random.Random(4)
    kinds = [fir(seed, at=(0, 0, -50)) for seed in range(FIR_KINDS)]
    trees = []
    for index in range(count):
        y = nearest + 50 * (index / count) ** 1.5
        x = (-1) ** index * (clearing + chance.random() ** 1.4 * y * 0.9)
        turn = (chance.uniform(-2, 2), chance.uniform(-2, 2), chance.uniform(0, 360))
        trees.append(
            s.copy(chance.choice(kinds), (x, y, height_at(x, y) - 0.3), turn, chance.uniform(3.5, 8))
        )
    for kind in kinds:
        s.remove(kind)
    return s.group(trees)


def _ridge(context, seed, rise, colour):
    context.set_source_rgb(*colour)
    context.move_to(0, SKY_SIZE[1])
    for x in range(SKY_SIZE[0] + 1):
        context.line_to(x, HORIZON - rise * (1 + 0.7 * noise.fractal(Vector((x / 40, seed, 0)), 1, 2, 5)))
    context.line_to(*SKY_SIZE)
    context.fill()


def _dusk(context):
    sky = cairo.LinearGradient(0, 0, 0, HORIZON)
    stops = {0: (0.14, 0.22, 0.42), 0.5: (0.27, 0.39, 0.62), 0.8: (0.52, 0.61, 0.79), 0.94: (0.9, 0.78, 0.76)}
    for share, colour in stops.items():
        sky.add_color_stop_rgb(share, *colour)
    context.set_source(sky)
    context.paint()
    chance = random.Random(2)
    for _ in range(160):
        context.save()
        context.translate(chance.uniform(0, SKY_SIZE[0]), chance.uniform(20, HORIZON - 12))
        context.scale(chance.uniform(14, 40), chance.uniform(1.5, 5))
        cloud = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
        cloud.add_color_stop_rgba(0, 0.72, 0.74, 0.86, 0.17)
        cloud.add_color_stop_rgba(1, 0.72, 0.74, 0.86, 0)
        context.set_source(cloud)
        context.rectangle(-1, -1, 2, 2)
        context.fill()
        context.restore()
    _ridge(context, 1.3, 11, (0.55, 0.62, 0.78))
    _ridge(context, 7.7, 5.5, (0.4, 0.49, 0.66))


def sky():
    """The painted sky and far hills. It shines for the camera only; `daylight` does the lighting."""
    middle = (0, SKY_DISTANCE, HORIZON - SKY_SIZE[1] / 2)
    backdrop = s.decal(*SKY_SIZE, _dusk, SKY_SIZE, 1400, glow=0.8, at=middle)
    backdrop.visible_diffuse = False
    backdrop.data.materials[0].cycles.sample_as_light = False
    return stage.shadowless(backdrop)


def daylight(strength=1.0):
    """Blue from the whole sky, and the last of the sun low from the left."""
    lights.sky((0.33, 0.5, 0.9), strength=0.62 * strength)
    lights.sun((0.8, 0.25, -math.tan(math.radians(13))), 2.4 * strength, 9, (1.0, 0.88, 0.84))


def outside(nearest=9, height=height_at, strength=1.0, **where):
    """Land, firs, sky and light together."""
    daylight(strength)
    return s.group(ground(height), forest(nearest), sky(), **where)
