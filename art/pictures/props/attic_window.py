"""The attic's window: two casements, with frost on the panes and snow and icicles outside them."""

import math
import random

import cairo
from mathutils import Vector, noise

from kit import materials as m, shapes as s, stage

GLASS = 0.07  # how far behind the wall's face the panes lie
STILE, BAR = 0.045, 0.02
ROWS = 3


def window(left, right, bottom, top):
    """It fills that hole in a wall whose face is y = 0."""
    paint, middle = _paint(), (left + right) / 2
    lining = [
        s.span((left - 0.03, left + 0.02), (-0.1, 0.13), (bottom, top), paint),
        s.span((right - 0.02, right + 0.03), (-0.1, 0.13), (bottom, top), paint),
        s.span((left - 0.08, right + 0.08), (-0.11, 0.13), (top - 0.02, top + 0.07), paint, bevel=0.008),
        s.span((left - 0.09, right + 0.09), (-0.16, 0.2), (bottom - 0.04, bottom + 0.01), paint, bevel=0.012),
        s.span((left - 0.03, right + 0.03), (-0.095, 0), (bottom - 0.11, bottom - 0.04), paint),
    ]
    z = (bottom + 0.01, top - 0.02)
    return s.group(
        lining,
        [_casement(x, z) for x in ((left + 0.02, middle - 0.002), (middle + 0.002, right - 0.02))],
        s.place(_fastener(), (middle, GLASS - 0.025, sum(z) / 2)),
        _icicles((left, right), top),
    )


def _paint():
    return m.paint("#a9b4b8", 0.38, 1.4, 0.55)


def _snow():
    """It shines a little, as the sky that lights it is not part of the room."""
    snow = m.surface("grit", m.linear("#c5d3ea"), m.linear("#f0f5fc"), scale=3, rough=0.9)
    shader = snow.node_tree.nodes["Principled BSDF"]
    shader.inputs["Emission"].default_value = m.linear("#7f95bd")
    snow.cycles.sample_as_light = False
    return snow


def _casement(x, z):
    paint, y = _paint(), (GLASS - 0.025, GLASS + 0.02)
    inner = (x[0] + STILE, x[1] - STILE)
    pitch = (z[1] - z[0] - 2 * STILE) / ROWS
    levels = [z[0] + STILE + row * pitch for row in range(ROWS)]
    return [
        [s.span(side, y, z, paint, bevel=0.006) for side in ((x[0], inner[0]), (inner[1], x[1]))],
        [s.span(inner, y, rail, paint, bevel=0.006) for rail in ((z[0], levels[0]), (z[1] - STILE, z[1]))],
        [s.span(inner, y, (level - BAR / 2, level + BAR / 2), paint, bevel=0.007) for level in levels[1:]],
        [_drift(inner, level, 0.075 if level == levels[0] else 0.04) for level in levels],
        [_frost(inner, (level, level + pitch)) for level in levels],
    ]


def _drift(x, level, height):
    """Snow on a glazing bar, blown higher into the corners."""

    def ring(share):
        along = x[0] + share * (x[1] - x[0])
        lumps = 0.4 * noise.fractal(Vector((along * 7, level * 5, 0)), 1, 2, 4)
        rise = height * (0.6 + lumps + 1.1 * (1 - share) ** 6 + 0.5 * share**8)
        return [(along, GLASS + 0.035 + 0.03 * a, level + rise * b) for a, b in s.arc(1, 0, 180, steps=8)]

    return s.loft([ring(step / 48) for step in range(49)], _snow())


def _fern(context, chance, start, heading, length, depth):
    x, y = start
    curl = chance.uniform(-0.07, 0.07)
    for step in range(6):
        context.move_to(x, y)
        x, y = x + math.cos(heading) * length / 6, y + math.sin(heading) * length / 6
        context.line_to(x, y)
        heading += curl
        for side in (-1, 1) if depth else ():
            _fern(context, chance, (x, y), heading + side * 0.75, length * 0.34 * (1 - step / 7), depth - 1)


def _frost(x, z):
    """Ferns of ice that grow from a pane's corners and leave its middle clear."""
    width, height = x[1] - x[0], z[1] - z[0]
    down = 100 * height / width

    def draw(context):
        chance = random.Random(f"{x} {z}")
        context.set_line_width(0.28)
        for corner in ((0, 0), (100, 0), (0, down), (100, down)):
            inwards = math.atan2(down / 2 - corner[1], 50 - corner[0])
            bloom = cairo.RadialGradient(*corner, 0, *corner, 34 if corner[1] else 20)
            bloom.add_color_stop_rgba(0, 0.7, 0.8, 0.97, 0.5)
            bloom.add_color_stop_rgba(1, 0.7, 0.8, 0.97, 0)
            context.set_source(bloom)
            context.paint()
            for _ in range(7):
                context.set_source_rgba(0.8, 0.88, 1, chance.uniform(0.18, 0.42))
                length = chance.uniform(10, 36 if corner[1] else 22)
                _fern(context, chance, corner, inwards + chance.uniform(-0.85, 0.85), length, 2)
                context.stroke()

    frost = s.decal(width, height, draw, pixels=512, glow=0.75, at=(sum(x) / 2, GLASS, sum(z) / 2))
    frost.data.materials[0].cycles.sample_as_light = False
    return stage.shadowless(frost)


def _fastener():
    iron = m.iron(0.3, 2)
    tail = s.smooth([(0, -0.018, 0), (0.004, -0.03, -0.04), (0, -0.022, -0.1), (0.015, -0.022, -0.115)])
    return s.group(
        s.outline(s.rounded(0.075, 0.04, 0.015), 0.008, iron),
        s.cylinder(0.012, 0.03, iron, axis="y", at=(0, -0.012, 0)),
        s.tube(tail, 0.006, iron),
    )


def _icicles(x, top):
    chance = random.Random(3)
    icicles = []
    for _ in range(30):
        along, length = chance.uniform(*x), 0.08 + 0.22 * chance.random() ** 2.5
        path = [(along + chance.gauss(0, 0.001), 0.17, top - length * step / 8) for step in range(9)]
        radii = [
            (0.008 + length * 0.035) * (1.03 - step / 8) * chance.uniform(0.85, 1.1) for step in range(9)
        ]
        icicles.append(s.tube(path, radii, _snow(), 8))
    return stage.shadowless(s.group(icicles))
