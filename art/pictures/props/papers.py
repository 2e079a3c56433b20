"""Everything made of paper: the three notes with their clues, the newspaper and the book's lost pages."""

import math
import random

from mathutils import Vector, noise

from kit import materials as m
from kit import shapes as s
from props import drawings, tools


def _crinkle(u, v, depth, fineness=3):
    """Flat facets with creases between them."""
    return depth * noise.voronoi(Vector((u * fineness, v * fineness, 0.3)))[0][0]


def _loose(width, height, draw, lift, pixels=1200):
    return s.group(
        s.decal(width, height, draw, (300, 300 * height / width), pixels, 0.9, lift=lift, steps=60)
    )


def memo():
    return _loose(0.18, 0.108, drawings.memo, lambda u, v: 0.006 * abs(u - 0.5) + _crinkle(u, v, 0.002))


def third_sheet():
    return _loose(0.13, 0.13, drawings.third_sheet, lambda u, v: _crinkle(u, v, 0.005, 5))


def crumpled_paper():
    """Several creased shells, turned against each other so that they meet in folds."""
    chance, shells = random.Random(29), []
    for _ in range(4):
        rings = [
            [Vector((x, y, z)) for x, y in s.circle(r, sides=10)] for r, z in s.arc(0.03, -80, 80, steps=6)
        ]
        crushed = [
            p * chance.uniform(0.68, 1.08) + Vector([chance.gauss(0, 0.003) for _ in "xyz"])
            for ring in rings
            for p in ring
        ]
        corners = [(i, i - i % 10 + (i + 1) % 10) for i in range(60)]
        facets = [facet for a, b in corners for facet in ((a, b, a + 10), (b, b + 10, a + 10))]
        turn = [chance.uniform(0, 360) for _ in "xyz"]
        shells.append(s.mesh(crushed, facets, m.paper(drawings.TRACING_PAPER, 3), turn=turn))
        shells[-1].data.auto_smooth_angle = 0.1
    return s.group(s.group(shells, scale=(1.3, 0.9, 0.95)))


def uncrumpled_paper():
    """The third sheet opened, with the triangular tube that was wrapped in it."""

    def cupped(u, v):
        return _crinkle(u, v, 0.014, 5) + 0.07 * ((u - 0.5) ** 2 + (v - 0.5) ** 2)

    tube = s.place(tools.tube(2), (0.012, -0.024, -0.02), (18, 0, 58))
    return s.group(_loose(0.13, 0.13, drawings.third_sheet, cupped), tube)


def folded_note():
    """Folded in four, with a seal."""
    paper = m.paper("#e6d6ae", 2)
    leaves = [
        s.sheet(
            0.08,
            0.055,
            paper,
            lift=lambda u, v, i=i: 0.002 * i * (0.2 + u * u + 1 - v),
            turn=(0, 2.5 - i * 1.3, 0),
        )
        for i in range(4)
    ]
    blob = [
        (x * (1 + 0.07 * math.sin(i * 1.3)), z * (1 + 0.07 * math.cos(i)))
        for i, (x, z) in enumerate(s.circle(0.01))
    ]
    wax = m.plastic("#96231c")
    seal = s.group(
        s.outline(blob, 0.003, wax, bevel=0.0014), s.text("❖", 0.015, wax, 0.0042), at=(0, -0.0068, 0)
    )
    return s.group(leaves, seal)


def unfolded_note():
    return _loose(0.16, 0.11, drawings.last_paper, lambda u, v: 0.012 * abs(u - 0.5) + 0.008 * abs(v - 0.5))


def newspaper():
    """Folded once, the fold at the bottom; its print is too worn to read."""
    chance = random.Random(4)
    leaves = [
        s.box(
            (0.26, 0.001, 0.19),
            m.paper("#c9bf9f"),
            at=(chance.uniform(0, 0.006), 0.0016 * i, i * 0.001),
            turn=(0, chance.gauss(0, 0.9), 0),
        )
        for i in range(1, 7)
    ]
    fold = s.cylinder(0.0055, 0.26, m.paper("#d2c8a8"), axis="x", at=(0, 0.005, -0.094))
    front = _loose(
        0.26, 0.19, drawings.newspaper, lambda u, v: 0.004 * math.sin(v * 3) + 0.012 * (u * v) ** 4
    )
    return s.group(leaves, fold, front)


def page(morning=False):
    """A picture of the reading room, torn out of the book: page 1 by night, page 2 by morning."""
    return _loose(
        0.12, 0.08, lambda context: drawings.torn_page(context, morning), lambda u, v: 0.02 * (u - 0.45) ** 2
    )


def iron_plate(with_page=True):
    """The cover of the niche, with a bolt hole in each corner. Page 1 is taped to its back."""
    iron = m.metal("#6f7378", 0.5, "#66402a", 0.35, 0.7)
    corners = [(x * 0.115, z * 0.1) for x in (-1, 1) for z in (-1, 1)]
    plate = s.outline(
        s.rounded(0.28, 0.25, 0.012), 0.006, iron, [s.circle(0.008, centre) for centre in corners]
    )
    tread = s.place(s.sphere(0.0035, iron, sides=12), scale=(4, 0.7, 1))
    treads = [
        s.copy(tread, (x * 0.03, -0.003, z * 0.03), (0, 45 if (x + z) % 2 else -45, 0))
        for x in range(-3, 4)
        for z in range(-3, 4)
    ]
    s.remove(tread)
    tapes = [
        s.box((0.03, 0.0003, 0.011), m.paper("#b9995c"), at=(x, -0.006, 0.036), turn=(0, x * 700, 0))
        for x in (-0.056, 0.056)
        if with_page
    ]
    back = with_page and s.group(page(), tapes, at=(0.04, 0.0035, 0.008), turn=(0, -5, 180), scale=1.1)
    return s.group(plate, treads, back)
