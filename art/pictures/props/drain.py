"""The floor drain: a broken grating in a stone slab, over a brick pit. The origin is the grating's middle."""

import math
import random

import cairo

from kit import materials as m, shapes as s, stage

SLAB = 0.8
RADIUS = 0.225
DEPTH = 0.46
TOP = 0.012
BAR_PITCH = 0.052
# Bar number from the middle: the y up to which it is left, from the near side.
BROKEN = {0: -0.168, 1: -0.165}


def drain(pit=False):
    """Without its `pit` it can lie on a whole floor.

    The bars that reach the near rim are tagged "near", the ring and slab "surround".
    """
    iron = m.painted_steel("#2f3032", 0.6, 2, "#4f3322", 0.45)
    ring = [
        (RADIUS - 0.012, -0.02),
        (RADIUS - 0.012, TOP + 0.004),
        (RADIUS + 0.03, TOP + 0.004),
        (RADIUS + 0.033, 0),
    ]
    surround = s.group(
        s.outline(
            s.rounded(SLAB, SLAB, 0.01),
            0.06,
            m.stone("#76756f", 1.8),
            [s.circle(RADIUS, sides=64)],
            0.006,
            at=(0, 0, TOP - 0.03),
            turn=s.FLAT,
        ),
        s.lathe(ring, iron, sides=72, bevel=0.003),
        [
            s.screw(0.009, m.steel(0.45, 0.7, 2), x * y * 3000, at=(x, y, TOP + 0.004), turn=s.FLAT)
            for x, y in s.circle(RADIUS + 0.01, sides=6, start=0)
        ],
    )
    bars = [_bar(number, iron) for number in range(-4, 4)]
    below = _pit() if pit else s.cylinder(RADIUS, 0.002, m.plain("#040405", 1))
    stains = s.decal(SLAB, SLAB, _stains, pixels=1400, rough=0.35, at=(0, 0, TOP + 0.0003), turn=s.FLAT)
    return s.group(stage.tag(surround, "surround"), stains, bars, below)


def outflow():
    """A lead pipe that comes down a wall at y = 0 and ends in a shoe above the floor."""
    lead = m.painted_steel("#70767a", 0.4, 2, "#4a4038", 0.45)
    way = [
        (0, 0.02, 0.68),
        (0, -0.1, 0.68),
        (0, -0.1, 0.56),
        (0, -0.1, 0.2),
        (0, -0.1, 0.12),
        (0, -0.2, 0.07),
    ]
    return s.group(
        s.tube(s.smooth(way), 0.032, lead, sides=24),
        s.cylinder(0.027, 0.002, m.plain("#050505", 1), at=(0, -0.2, 0.07), turn=(116.6, 0, 0)),
        s.cylinder(0.058, 0.012, lead, axis="y", at=(0, -0.026, 0.68)),
        [s.cylinder(0.04, 0.035, lead, at=(0, -0.1, z)) for z in (0.24, 0.52)],
        s.box((0.02, 0.07, 0.025), lead, at=(0, -0.04, 0.24)),
    )


def _stains(context):
    """The damp trail from the outflow, and cracks that run out from the grating."""
    chance = random.Random(6)
    for step in range(500):
        along = chance.random()
        x, y = 25 + 12 * along**2 + chance.gauss(0, 1.5 + 2 * along), 30 * along + chance.gauss(0, 1.5)
        if step % 2:
            angle, reach = chance.uniform(0, math.tau), 32 + abs(chance.gauss(0, 2))
            x, y = 50 + reach * math.cos(angle), 50 + reach * math.sin(angle)
        context.set_source_rgba(0.12, 0.12, 0.08, 0.07)
        context.arc(x, y, chance.uniform(0.5, 3), 0, math.tau)
        context.fill()
    context.set_source_rgba(0.07, 0.06, 0.05, 0.9)
    for heading in (0.7, 2.5, 5.4):
        x, y = 50 + 31 * math.cos(heading), 50 + 31 * math.sin(heading)
        for step in range(26):
            context.set_line_width(0.32 - step * 0.01)
            context.move_to(x, y)
            angle = heading + chance.gauss(0, 0.6)
            x, y = x + math.cos(angle), y + math.sin(angle)
            context.line_to(x, y)
            context.stroke()
    context.set_operator(cairo.OPERATOR_CLEAR)
    context.arc(50, 50, 100 * RADIUS / SLAB, 0, math.tau)
    context.fill()


def _bar(number, iron):
    x = (number + 0.5) * BAR_PITCH
    reach = math.sqrt(RADIUS**2 - x**2)
    runs = [(-reach, BROKEN[number]), (reach - 0.03, reach)] if number in BROKEN else [(-reach, reach)]
    pieces = [s.span((x - 0.008, x + 0.008), y, (TOP - 0.016, TOP + 0.002), iron, bevel=0.004) for y in runs]
    stage.tag(pieces[0], "near")
    return pieces


def _pit():
    course, per_course, chance = 0.062, 12, random.Random(2)
    bricks = [
        s.box(
            (0.112, 0.05, course - 0.008),
            m.stone(chance.choice(("#48302a", "#3a2c26", "#50372c", "#37322a")), 3),
            0.006,
            at=(x, y, -0.045 - course * (level + 0.5)),
            turn=(0, 0, math.degrees(math.atan2(y, x)) + 90),
        )
        for level in range(7)
        for x, y in s.circle(RADIUS + 0.025, sides=per_course, start=level % 2 * 15)
    ]
    mortar = s.lathe([(RADIUS + 0.008, -0.02), (RADIUS + 0.008, -DEPTH)], m.concrete("#403f39", 3))
    silt = s.cylinder(RADIUS + 0.03, 0.02, m.stone("#262823", 3), at=(0, 0, -DEPTH - 0.01))
    puddle = s.smooth(
        [(-0.2, 0.05), (-0.06, 0.13), (-0.03, -0.02), (-0.02, -0.09), (-0.06, -0.2), (-0.17, -0.13)],
        closed=True,
    )
    water = s.outline(puddle, 0.002, m.plain("#161c1c", 0.08), at=(0, 0, -DEPTH), turn=s.FLAT)
    return s.group(bricks, mortar, silt, water)
