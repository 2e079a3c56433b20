"""The marks of age: grime and scratches on metal, and cracks in plaster."""

import math
import random

import cairo

from kit import shapes as s
from props import signs


def patina(width, height, corner=0.004, holes=(), dirt=1.0, **where):
    """A clear sheet to lay just off a plate of that size, whose corners have the radius `corner`.

    `holes` are outlines, in metres from its middle, that stay clear.
    """
    across, down = 100, 100 * height / width

    def draw(context):
        chance = random.Random(f"{width:.4f}")
        signs.rounded_path(context, across / 2, down / 2, across - 1, down - 1, 100 * corner / width)
        for hole in holes:
            signs.path(context, [(across / 2 + 100 * x / width, down / 2 - 100 * z / width) for x, z in hole])
        context.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        context.clip()
        _grime(context, across, down, chance, dirt)
        _scratches(context, across, down, chance)

    return s.decal(width, height, draw, pixels=1000, rough=0.55, **where)


def _grime(context, across, down, chance, dirt):
    for _ in range(420):
        x, y = across * chance.betavariate(0.62, 0.62), down * chance.betavariate(0.7, 0.55)
        reach = chance.uniform(0.03, 0.2) * min(across, down)
        blot = cairo.RadialGradient(x, y, 0, x, y, reach)
        tint = chance.choice([(0.16, 0.11, 0.05), (0.16, 0.11, 0.05), (0.13, 0.2, 0.15)])
        blot.add_color_stop_rgba(0, *tint, 0.085 * dirt)
        blot.add_color_stop_rgba(1, *tint, 0)
        context.set_source(blot)
        signs.ring_path(context, x, y, reach)
        context.fill()
    for _ in range(500):
        signs.colour(context, "#241808", chance.uniform(0.1, 0.5))
        signs.ring_path(
            context, chance.uniform(0, across), chance.uniform(0, down), chance.uniform(0.04, 0.17)
        )
        context.fill()


def _scratches(context, across, down, chance):
    for _ in range(110):
        x, y = chance.uniform(0, across), chance.uniform(0, down)
        signs.colour(context, chance.choice(["#ffeebc", "#ffeebc", "#20160a"]), chance.uniform(0.08, 0.32))
        signs.line(
            context, chance.uniform(0.06, 0.15), (x, y), (x + chance.gauss(3, 5), y + chance.gauss(-1, 3))
        )


def cracked_plaster(width, height, seed, **where):
    """A clear sheet of hairline cracks and pock marks, for plaster that is seen from close by."""
    down = 100 * height / width

    def crack(context, chance, x, y, heading, steps):
        for step in range(steps):
            bearing = heading + chance.gauss(0, 0.6)
            end = x + 0.6 * math.cos(bearing), y + 0.6 * math.sin(bearing)
            signs.colour(context, "#40382e", 0.15 + 0.5 * (1 - step / steps))
            signs.line(context, 0.09, (x, y), end)
            x, y = end
            if chance.random() < 0.04:
                crack(context, chance, x, y, heading + chance.choice((-0.8, 0.8)), (steps - step) // 2)

    def draw(context):
        chance = random.Random(seed)
        for heading in (0.5, 2.5, 3.7, 5.4):
            crack(context, chance, 50, down / 2, heading, 70)
        for _ in range(2600):
            signs.colour(context, chance.choice(["#4a4136", "#4a4136", "#f2eee4"]), chance.uniform(0.05, 0.3))
            signs.ring_path(
                context, chance.uniform(0, 100), chance.uniform(0, down), 0.02 + chance.expovariate(22)
            )
            context.fill()

    return s.decal(width, height, draw, pixels=1800, rough=0.9, **where)
