"""What a reader keeps at hand. Each thing stands on z = 0."""

import math
import random

import cairo

from kit import materials as m, shapes as s, stage

BULB = 0.345  # the height of the lamp's bulb
PLEATS = 44


def _silk(context, lit):
    shades = (
        ("#c2601e", "#ffb85c", "#ffd694", "#e8842e") if lit else ("#d9bd8a", "#e8d2a4", "#e8d2a4", "#d9bd8a")
    )
    fall = cairo.LinearGradient(0, 0, 0, 20)
    for share, shade in zip((0, 0.4, 0.65, 1), shades):
        fall.add_color_stop_rgb(share, *m.srgb(shade))
    context.set_source(fall)
    context.paint()
    for pleat in range(PLEATS):
        fold = cairo.LinearGradient(pleat, 0, pleat + 1, 0)
        for share, depth in ((0, 0.36), (0.45, 0), (1, 0.2)):
            fold.add_color_stop_rgba(share, 0.45, 0.16, 0.02, depth if lit else depth / 3)
        context.set_source(fold)
        context.rectangle(pleat, 0, 1, 20)
        context.fill()


def _shade(lit):
    bottom, top, wide, narrow = 0.285, 0.43, 0.135, 0.07

    def cone(x, _, z):
        radius = wide + (narrow - wide) * (z + 0.5) + 0.002 * math.cos(x * math.tau * PLEATS)
        return (
            radius * math.sin(x * math.tau),
            -radius * math.cos(x * math.tau),
            bottom + (top - bottom) * (z + 0.5),
        )

    silk = s.decal(
        1,
        1,
        lambda context: _silk(context, lit),
        (PLEATS, 20),
        1400,
        glow=2.6 * lit,
        curl=0,
        steps=2 * PLEATS,
    )
    silk.data.materials[0].cycles.sample_as_light = False
    braid = m.cloth("#6b3a1a", 4)
    hems = [
        s.torus(radius, 0.0035, braid, sides=64, at=(0, 0, z))
        for radius, z in ((wide, bottom), (narrow, top))
    ]
    return stage.shadowless(s.group(s.bend(silk, cone), hems))


def lamp(lit, **where):
    """Brass, under pleated silk. The set supplies its light."""
    brass = m.brass(0.28, 0.15, 2)
    foot = [(0, 0), (0.072, 0), (0.072, 0.008), (0.064, 0.012), (0.06, 0.02), (0.03, 0.028), (0.014, 0.045)]
    stem = [
        (0.01, 0.06),
        (0.024, 0.068),
        (0.01, 0.078),
        (0.016, 0.095),
        (0.034, 0.125),
        (0.028, 0.155),
        (0.01, 0.2),
    ]
    neck = [
        (0.008, 0.235),
        (0.02, 0.243),
        (0.008, 0.252),
        (0.008, 0.275),
        (0.017, 0.28),
        (0.017, 0.31),
        (0, 0.31),
    ]
    body = s.lathe([*foot[:3], *s.smooth(foot[3:] + stem + neck, 2)], brass, sides=48)
    pull = [s.sphere(0.0018, brass, sides=8, at=(-0.04, -0.03, 0.3 - 0.0042 * bead)) for bead in range(18)]
    knob = s.sphere(0.0045, brass, 1.8, at=(-0.04, -0.03, 0.22))
    return s.group(stage.shadowless(s.group(body, pull, knob)), _shade(lit), **where)


def teacup(**where):
    china, gilt = m.plain("#ece6d8", 0.15), m.gilt(3)
    saucer = [(0, 0), (0.03, 0), (0.055, 0.005), (0.068, 0.014), (0.066, 0.015), (0.05, 0.008), (0, 0.005)]
    wall = [(0.02, 0.005), (0.019, 0.012), (0.034, 0.022), (0.04, 0.045), (0.043, 0.062)]
    bowl = s.smooth(wall, 2) + s.smooth([(r - 0.002, z) for r, z in wall[:0:-1]], 2)
    handle = s.smooth(
        [(0.04, 0, 0.05), (0.058, 0, 0.062), (0.068, 0, 0.045), (0.052, 0, 0.028), (0.034, 0, 0.025)]
    )
    return s.group(
        s.lathe(saucer, china, sides=48),
        s.lathe(bowl, china, sides=48),
        s.lathe([(0.0404, 0.046), (0.0422, 0.056)], m.plain("#2b5a62", 0.15), sides=48),
        s.tube(handle, 0.003, china),
        s.cylinder(0.039, 0.001, m.plain("#5a2208", 0.08), at=(0, 0, 0.049)),
        [
            s.torus(radius, 0.0012, gilt, sides=48, at=(0, 0, z))
            for radius, z in ((0.042, 0.062), (0.067, 0.015))
        ],
        **where,
    )


def spectacles(**where):
    wire = m.gilt(3)
    rims = [s.torus(0.02, 0.0012, wire, at=(x, 0, 0)) for x in (-0.029, 0.029)]
    lenses = [stage.shadowless(s.cylinder(0.02, 0.0008, m.glass(), at=(x, 0, 0))) for x in (-0.029, 0.029)]
    bridge = s.tube([(x, y, 0) for x, y in s.arc(0.01, 10, 170)], 0.001, wire)
    arms = [
        s.tube(
            s.smooth(
                [
                    (x * 0.049, 0, 0),
                    (x * 0.06, 0.003, 0),
                    (x * 0.04, 0.012, -0.004),
                    (-x * 0.04, 0.04, -0.018),
                    (-x * 0.06, 0.025, -0.014),
                ]
            ),
            0.0009,
            wire,
        )
        for x in (-1, 1)
    ]
    return s.group(s.group(rims, lenses, bridge, arms, at=(0, 0, 0.011), turn=(22, 0, 0)), **where)


def _feather(context):
    chance = random.Random(1)
    context.set_line_width(0.7)
    for step in range(230):
        share = step / 230
        y = 72 - 66 * share
        for side, width in ((-1, 9), (1, 6)):
            reach = width * math.sin(math.pi * (0.08 + 0.9 * share)) ** 0.6 * chance.uniform(0.85, 1)
            context.set_source_rgb(
                *(
                    tone * chance.uniform(0.97, 1) * (0.88 + 0.1 * math.sin(step / 5))
                    for tone in (0.95, 0.9, 0.8)
                )
            )
            context.move_to(10, y)
            context.line_to(10 + side * reach, y - 5)
            context.stroke()


def inkwell(**where):
    def sweep(x, y, z):
        return x + 0.6 * (z + 0.11) ** 2, y + abs(x) * 0.3, z + 0.11

    vane = s.bend(s.decal(0.044, 0.22, _feather, (20, 100), curl=0), sweep)
    shaft = s.tube(
        [sweep(0, -0.001, -0.11 + 0.02 * i) for i in range(11)],
        [0.0018 - 0.00014 * i for i in range(11)],
        m.plain("#d8c9a2"),
    )
    return s.group(
        s.box((0.05, 0.05, 0.04), m.plain("#0b1420", 0.08), 0.008, at=(0, 0, 0.02)),
        s.lathe([(0.016, 0.04), (0.013, 0.046), (0.016, 0.054), (0.01, 0.054), (0.01, 0.041)], m.brass()),
        s.group(vane, shaft, at=(0, 0, 0.02), turn=(0, 9, 0)),
        **where,
    )
