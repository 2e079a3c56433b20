"""Odds and ends of the house: the can, matches, binoculars, battery, fuse and coin."""

import math
import random

from mathutils import Vector, noise

from kit import materials as m
from kit import shapes as s
from props import signs, tools

CAN_RADIUS, CAN_HEIGHT = 0.04, 0.095


def can(filling=None):
    """An open tin standing on z = 0: empty, or holding "snow" or "water"."""
    tin, r, top = m.steel(0.28, 0.25), CAN_RADIUS, CAN_HEIGHT
    ribs = [(r - 0.0007 * (1 - math.cos(i * math.pi / 3)), 0.012 + i * 0.071 / 60) for i in range(61)]
    floor = [(r * (1 - i / 12) - 0.002 * (i < 12), 0.003 + 0.0008 * (i % 3 == 1)) for i in range(13)]
    inside = [(radius - 0.0008, z) for radius, z in reversed(ribs)]
    parts = [
        s.lathe([(0, 0.001), (r, 0.001), *ribs, (r, top), (r - 0.0008, top), *inside, *floor], tin, sides=48)
    ]
    parts += [s.torus(r, 0.0017, tin, sides=48, at=(0, 0, z)) for z in (0.0017, top)]
    for colour, low, high, proud in (("#a5382b", 0.028, 0.068, 3), ("#e3d6b4", 0.041, 0.055, 5)):
        band = [(r + proud / 1e4, low), (r + proud / 1e4, high)]
        parts.append(s.lathe(band, m.painted_steel(colour, 0.35, 5, "#b9ad92", 0.7), sides=48))
    if filling == "water":
        water = m.plain("#5d93ad", 0.06, 0.5)
        ripples = [(r * 0.97 * i / 30, top - 0.012 + 0.00025 * math.cos(i * 0.8)) for i in range(31)]
        parts.append(s.lathe(ripples, water, sides=48))
    if filling == "snow":
        dome = [
            [Vector((x, y, top - 0.004 + z * 0.7)) for x, y in s.circle(w, sides=64)]
            for w, z in s.arc(r, 0, 89, steps=24)
        ]
        heap = [[p + noise.turbulence_vector(p * 55, 4, False) * 0.004 for p in ring] for ring in dome]
        parts.append(s.loft(heap, m.snow(8)))
    return s.group(parts)


def _match_label(context):
    for shade, width, height in (
        ("#e6d3a0", 100, 68),
        ("#1f3550", 92, 60),
        ("#e6d3a0", 87, 55),
        ("#a82f22", 84, 52),
    ):
        signs.colour(context, shade)
        signs.rounded_path(context, 50, 34, width, height, 2)
        context.fill()
    signs.colour(context, "#e6d3a0")
    for ray in range(24):
        x, y = math.cos(ray * math.tau / 24), math.sin(ray * math.tau / 24)
        signs.line(context, 0.7, (50 + x * 23, 34 + y * 20), (50 + x * 38, 34 + y * 24))
    for shade, size in (("#f2b636", 1), ("#fff3cf", 0.55)):
        signs.colour(context, shade)
        context.move_to(50, 52)
        context.rel_curve_to(-24 * size, -4 * size, -4 * size, -24 * size, 2 * size, -38 * size)
        context.rel_curve_to(0, 16 * size, 22 * size, 32 * size, -2 * size, 38 * size)
        context.fill()


def match(**where):
    head = s.place(s.sphere(0.0021, m.plain("#b3261c"), sides=12, at=(0.022, 0, 0)), scale=(1.5, 1, 1))
    return s.group(s.box((0.044, 0.0023, 0.0023), m.pine(6)), head, **where)


def matches(opened=False):
    card = m.paper("#cdb98c", 3)
    sleeve = s.cut(
        s.box((0.056, 0.016, 0.038), m.paper("#27405c", 3), 0.0006), s.box((0.06, 0.0146, 0.0366), card, 0)
    )
    strikers = [s.box((0.052, 0.012, 0.0004), m.stone("#5a3526", 12), at=(0, 0, z)) for z in (-0.019, 0.019)]
    tray = s.cut(
        s.box((0.055, 0.014, 0.036), card, 0.0003), s.box((0.0535, 0.014, 0.0345), card, 0, at=(0, -0.001, 0))
    )
    chance = random.Random(5)
    sticks = [
        match(
            at=(chance.uniform(-0.002, 0.001), chance.uniform(-0.004, 0), i * 0.0046),
            turn=(0, chance.gauss(0, 2), 0),
        )
        for i in range(-3, 4)
    ]
    label = s.decal(0.053, 0.036, _match_label, at=(0, -0.0081, 0))
    return s.group(sleeve, strikers, label, s.group(tray, sticks, at=(0.03 * opened, 0, 0)))


def _barrel(x):
    brass, black = m.brass(0.28, scale=2), m.plastic("#17171a", 0.3)
    rim = [(0.023, -0.046), (0.0255, -0.047), (0.0255, -0.058), (0.022, -0.058), (0.021, -0.052)]
    eyepiece = [(0.012, 0.04), (0.015, 0.042), (0.015, 0.054), (0.009, 0.054), (0.008, 0.05), (0, 0.05)]
    return s.group(
        s.lathe([(0.0235, -0.047), (0.0225, -0.02), (0.018, 0.02), (0, 0.02)], m.leather("#35241c", 0.3, 2)),
        s.lathe(rim, brass, bevel=0.0007),
        s.sphere(0.0215, m.plain("#2c4f78", 0.05, 0.9), squash=0.2, at=(0, 0, -0.052)),
        s.cylinder(0.019, 0.006, brass, at=(0, 0, 0.021)),
        s.cylinder(0.0125, 0.02, brass, at=(0, 0, 0.032)),
        s.lathe(eyepiece, black, bevel=0.001),
        at=(x, 0, 0),
    )


def binoculars():
    """Eyepieces up, as they hang."""
    brass = m.brass(0.28, scale=2)
    wheel = [
        ((0.0085 + 0.0005 * (i % 2)) * x, (0.0085 + 0.0005 * (i % 2)) * z)
        for i, (x, z) in enumerate(s.circle(1, sides=48))
    ]
    return s.group(
        [_barrel(x) for x in (-0.031, 0.031)],
        [s.box((0.04, 0.014, 0.004), brass, at=(0, 0, z)) for z in (-0.028, 0.021, 0.039)],
        s.cylinder(0.004, 0.078, brass, at=(0, 0, 0.006)),
        s.outline(wheel, 0.011, m.iron(), bevel=0.0002, at=(0, 0, 0.03), turn=s.FLAT),
        [s.torus(0.004, 0.0012, brass, axis="y", at=(x, 0, 0.021)) for x in EYELETS],
    )


EYELETS = (-0.053, 0.053)


def binoculars_on_string(loop=((-0.06, 0, 0.07), (-0.01, 0, 0.19), (0.01, 0, 0.19), (0.06, 0, 0.07))):
    """`loop` leads the string from the left eyelet to the right; by default it hangs from z = 0.18."""
    ends = [(x * 1.05, 0, 0.025) for x in EYELETS]
    cord = s.rope(s.smooth([ends[0], *loop, ends[1]]), 0.0017, m.string())
    return s.group(binoculars(), cord, [tools.knot(0.002, at=end) for end in ends])


def battery():
    """The plus pole is at +X."""
    return s.group(
        s.cylinder(0.0112, 0.052, m.steel(0.22), axis="x"),
        s.cylinder(0.004, 0.004, m.steel(0.22), axis="x", at=(0.027, 0, 0)),
        s.cylinder(0.0118, 0.034, m.plastic("#24508c", 0.25), axis="x", bevel=0.0005, at=(-0.008, 0, 0)),
        s.cylinder(0.0118, 0.016, m.plastic("#e0ac2c", 0.25), axis="x", bevel=0.0005, at=(0.017, 0, 0)),
        s.text("+", 0.01, m.plain("#15151a"), depth=0.0014, at=(0.017, -0.0113, 0)),
        s.text("−", 0.01, m.plain("#eee8d8"), depth=0.0014, at=(-0.017, -0.0113, 0)),
    )


def fuse():
    """A glass cartridge along X."""
    wire = [(i * 0.0003, 0.0016 * math.cos(i * 0.5), 0.0016 * math.sin(i * 0.5)) for i in range(-60, 61)]
    cap = [
        (0, 0.03),
        (0.008, 0.03),
        (0.008, 0.019),
        (0.0074, 0.0185),
        (0.008, 0.018),
        (0.008, 0.016),
        (0, 0.016),
    ]
    return s.group(
        s.lathe([(0.007, -0.017), (0.007, 0.017)], m.glass("#dcefee", haze=0.1), axis="x"),
        s.tube(wire, 0.0005, m.copper(), 6),
        [
            s.lathe([(r, side * x) for r, x in cap], m.steel(0.2, scale=2), axis="x", bevel=0.0005)
            for side in (-1, 1)
        ],
    )


def coin():
    silver = m.metal("#cfcbc0", 0.3, "#7d7462", 0.2, 4)
    face = [(0, -0.001), (0.015, -0.001), (0.015, 0.0014), (0.0138, 0.0014), (0.0134, 0.0007), (0, 0.0007)]
    beads = [s.rivet(0.00055, silver, at=(x, -0.0007, z)) for x, z in s.circle(0.0122, sides=44)]
    field = s.cylinder(
        0.011, 0.0002, m.metal("#8a857a", 0.45, scale=4), axis="y", sides=48, at=(0, -0.0007, 0)
    )
    lily = s.text("⚜", 0.024, silver, depth=0.0011, bold=False, at=(0, -0.0008, 0))
    return s.group(s.lathe(face, silver, axis="y", sides=64, bevel=0.0002), beads, field, lily)
