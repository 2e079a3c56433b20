"""The two paintings of the main room, and their frames.

The night painting is a clue: it must show exactly one moon, seven stars and six firs. The other must
show none of those.
"""

import math
import random

import cairo

from kit import materials as m, shapes as s

STARS = ((10, 11), (24, 22), (33, 8), (45, 19), (58, 9), (60, 27), (91, 31))
FIRS = ((10, 66, 27), (26, 61, 23), (41, 68, 28), (58, 62, 22), (73, 69, 29), (90, 63, 24))  # x, foot, height
MOON = (78, 15)

# Across a frame from its inner edge outwards: share of the width, and height in widths.
MOULDING = (
    (0, 0), (0, 0.3), (0.06, 0.36), (0.12, 0.3), (0.22, 0.3), (0.3, 0.33), (0.45, 0.42), (0.58, 0.6),
    (0.64, 0.72), (0.74, 0.78), (0.84, 0.72), (0.88, 0.6), (1, 0.58), (1, 0),
)  # fmt: skip


def frame(width, height, border, material):
    """A mitred moulding around an opening of width x height, its back at y = 0."""
    sides = []
    for turn, (along, out) in zip(range(0, 360, 90), [(width, height), (height, width)] * 2):
        ends = [
            [(end * (along / 2 + a * border), -b * border, out / 2 + a * border) for a, b in MOULDING]
            for end in (-1, 1)
        ]
        sides.append(s.loft(ends, material, grain="x", turn=(0, turn, 0)))
    return s.group(sides)


def gilt_frame(width, height, border=0.075):
    """The night painting's frame: beaded, with a rosette on each corner."""
    gilt = m.gilt()
    x, z = width / 2 + 0.2 * border, height / 2 + 0.2 * border
    bead = s.sphere(border * 0.075, gilt, sides=10, at=(-x, -0.32 * border, -z))
    corners = [(a * x, -0.32 * border, b * z) for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1), (-1, -1))]
    beads = [s.copy(bead, at) for at in s.resample(corners, border * 0.18)[1:-1]]
    rosettes = [
        s.place(
            _rosette(border * 0.44, gilt), (a * (x + 0.42 * border), -0.68 * border, b * (z + 0.42 * border))
        )
        for a in (-1, 1)
        for b in (-1, 1)
    ]
    return s.group(frame(width, height, border, gilt), bead, beads, rosettes)


def night_painting(width=0.8):
    height = width * 0.76
    canvas = s.decal(width, height, _paint_night, pixels=1300, rough=0.6, at=(0, -0.012, 0))
    return s.group(canvas, gilt_frame(width, height))


def boat_painting(width, height, border):
    """A boat on a grey noon sea, in a walnut frame of that outer size, with boards behind."""
    inner = width - 2 * border, height - 2 * border
    return s.group(
        s.decal(*inner, _paint_boat, units=(100, 100), pixels=1400, rough=0.6, at=(0, -0.014, 0)),
        frame(*inner, border, m.wood("#2e190d", "#7a4c2a", scale=2, rough=0.35)),
        s.place(frame(inner[0] - 0.024, inner[1] - 0.024, 0.014, m.gilt(2)), (0, -0.014, 0)),
        s.planks(width - 0.02, height - 0.02, m.pine(), board=0.16, depth=0.008, turn=(0, 0, 180)),
    )


def _rosette(radius, material):
    petals = [
        s.sphere(radius * 0.32, material, sides=12, at=(x, 0, z)) for x, z in s.circle(radius * 0.68, sides=8)
    ]
    return s.group(petals, s.sphere(radius * 0.42, material, sides=12, at=(0, -radius * 0.1, 0)))


def _rgb(colour):
    return [int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)]


def _wash(pen, outline, top, bottom, colours, chance, slant=0.0):
    """Fills an outline with a vertical blend of colours, then works brush strokes into it."""
    pen.save()
    for point in outline:
        pen.line_to(*point)
    pen.clip()
    blend = cairo.LinearGradient(0, top, 0, bottom)
    for index, colour in enumerate(colours):
        blend.add_color_stop_rgb(index / (len(colours) - 1), *_rgb(colour))
    pen.set_source(blend)
    pen.paint()

    left, upper, right, lower = pen.clip_extents()
    pen.set_line_cap(cairo.LINE_CAP_ROUND)
    for _ in range(int((right - left) * (lower - upper) * 0.9)):
        x, y = chance.uniform(left, right), chance.uniform(upper, lower)
        level = (y - top) / (bottom - top) * (len(colours) - 1) + chance.gauss(0, 0.45)
        shade = chance.uniform(0.88, 1.1)
        colour = _rgb(colours[min(max(round(level), 0), len(colours) - 1)])
        pen.set_source_rgba(*(channel * shade for channel in colour), 0.3)
        pen.set_line_width(chance.uniform(0.2, 0.9))
        length, rise = chance.uniform(2, 6), slant + 0.25 * math.sin(x / 11 + y / 7)
        pen.move_to(x - length / 2, y)
        pen.rel_curve_to(length / 3, 0, length * 0.7, length * rise * 0.4, length, length * rise)
        pen.stroke()
    pen.restore()


def _ridge(level, swell, phase):
    crest = [(x, level + swell * (math.sin(x / 17 + phase) + 0.3 * math.sin(x / 7))) for x in range(101)]
    return [*crest, (100, 100), (0, 100)]


def _halo(pen, centre, radius, strength):
    light = cairo.RadialGradient(*centre, 0, *centre, radius)
    for stop, share in ((0, 1), (0.5, 0.3), (1, 0)):
        light.add_color_stop_rgba(stop, 0.9, 0.92, 0.85, strength * share)
    pen.set_source(light)
    pen.paint()


def _paint_night(pen):
    chance = random.Random(3)
    _wash(pen, _ridge(-5, 0, 0), 0, 52, ("#101c44", "#1c3470", "#33589a", "#6489b8"), chance)
    _wash(pen, _ridge(47, 2.5, 1), 44, 60, ("#aebfdc", "#8199c4"), chance)
    _wash(pen, _ridge(55, 2, 4), 52, 76, ("#eef1f4", "#cfdaec", "#9fb3d6"), chance)

    _halo(pen, (MOON[0] - 3, MOON[1]), 17, 0.22)
    x, y = MOON
    crescent = s.arc(8.5, 60, 300, (x, y), 30) + s.arc(7.4, 264, 96, (x + 5, y), 30)
    _wash(pen, crescent, y - 8, y + 8, ("#fff8d8", "#f2dc94"), chance)
    for x, y in STARS:
        _halo(pen, (x, y), 5.5, 0.35)
        tilt = -90 + chance.uniform(-10, 10)
        tips, notches = (s.circle(r, (x, y), 5, tilt + turn) for r, turn in ((3.1, 0), (1.3, 36)))
        outline = [point for pair in zip(tips, notches) for point in pair]
        _wash(pen, outline, y - 3, y + 3, ("#fff6cf", "#f5d77e"), chance)
    for fir in FIRS:
        _paint_fir(pen, *fir, chance)


def _paint_fir(pen, x, foot, height, chance):
    shadow = [(x + 1, foot), (x - 1, foot - 0.5), (x - 8, foot + 2), (x - 9, foot + 5), (x - 2, foot + 3)]
    _wash(pen, s.smooth(shadow, closed=True), foot, foot + 5, ("#8a9fc8", "#a9badb"), chance)
    trunk = [(x - 0.7, foot - 5), (x + 0.7, foot - 5), (x + 0.9, foot + 0.4), (x - 0.9, foot + 0.4)]
    _wash(pen, trunk, foot - 5, foot, ("#1d140e", "#4a3220"), chance)
    for tier in range(5):
        hem = foot - height * (0.1 + 0.165 * tier)
        peak, reach = hem - height * (0.32 - 0.02 * tier), height * (0.235 - 0.04 * tier)
        fringe = [
            (x + reach * (1 - i / 5), hem + (i % 2) * -1.1 + chance.uniform(-0.3, 0.3)) for i in range(11)
        ]
        flanks = [
            (x - reach * 0.4, (peak + hem) / 2 + 0.6),
            (x, peak),
            (x + reach * 0.4, (peak + hem) / 2 + 0.6),
        ]
        _wash(pen, fringe + flanks, peak, hem, ("#0a1f1c", "#14382e", "#2f6049"), chance, slant=0.4)
        snow = [(x + reach * 0.25, peak + 3), (x + reach * 0.95, hem - 0.5), (x + reach * 0.4, hem - 1.9)]
        _wash(pen, snow, peak, hem, ("#9db7c4", "#e3ecf2"), chance)


def _paint_boat(pen):
    chance = random.Random(5)
    _wash(pen, _ridge(-5, 0, 0), 0, 64, ("#5d7480", "#8fa09c", "#cdc4a4", "#e0c48e"), chance, slant=-0.1)
    for x, y, size in ((18, 20, 15), (32, 25, 11), (80, 14, 14), (88, 38, 12), (10, 44, 10)):
        billows = [
            (x + a * size * chance.uniform(0.8, 1.25), y + min(b, 0.3) * size * chance.uniform(0.25, 0.6))
            for a, b in s.circle(1, sides=14)
        ]
        _wash(pen, s.smooth(billows, closed=True), y - 7, y + 2, ("#e2dbc4", "#c5c1ae", "#9aa39e"), chance)
    _wash(pen, [(0, 55), (9, 54), (17, 58), (30, 64), (0, 64)], 54, 64, ("#6d7768", "#4b5a58"), chance)
    _wash(pen, _ridge(63, 0.1, 0), 63, 100, ("#8ba39b", "#47706f", "#21434b"), chance)
    for outline, colours in (
        ([(53, 24), (54, 24), (55, 73), (53.5, 73)], ("#3b2a1c", "#2a1c12")),
        ([(55, 27), (65, 35), (72, 52), (75, 68), (56, 69)], ("#b8623c", "#9a452a", "#7a3420")),
        ([(52.5, 29), (51, 50), (52, 69), (42, 67), (32, 70), (41, 49)], ("#f2ead2", "#cdbf9c")),
        ([(54, 24), (54, 21), (61, 22.8)], ("#a33427", "#7d241c")),
        ([(30, 70), (50, 73), (77, 71.5), (74, 80), (39, 80.5)], ("#6b4427", "#2b1a10")),
    ):
        heights = [y for _, y in outline]
        _wash(pen, outline, min(heights), max(heights), colours, chance, slant=0.2)
    for level in (79, 86, 93):
        waves = [(x, level + 1.1 * math.sin(x / 3.5 + level) + 0.7 * math.sin(x / 9)) for x in range(101)]
        _wash(
            pen,
            [*waves, (100, 100), (0, 100)],
            level - 2,
            level + 9,
            ("#9db8ad", "#35605f", "#1c3a42"),
            chance,
        )
