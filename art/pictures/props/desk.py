"""The clerk's desk of wall D, with its two drawers, its pigeonholes and its stool.

The origin is on the floor, under the middle of its back.
"""

import random

from kit import materials as m, shapes as s
from props import tools

WIDTH, DEPTH, HEIGHT = 1.5, 0.52, 1.03
SIDE = WIDTH / 2
POST = 0.055
DRAWER_WIDTH, DRAWER_HEIGHT = 0.54, 0.165
DRAWER_X = SIDE - POST - DRAWER_WIDTH / 2 - 0.003
UPPER, LOWER = 0.895, 0.71  # the levels of the drawers' middles
FALSE_BOTTOM = 0.036  # above a drawer's middle
FACE = -DEPTH - 0.016
HANDLE = (DRAWER_X, FACE, LOWER)

UNDER_TOP = HEIGHT - 0.035
CASE_BOTTOM = LOWER - DRAWER_HEIGHT / 2 - 0.045
CASE_LEFT = DRAWER_X - DRAWER_WIDTH / 2 - 0.003 - POST
LEGS_X = (POST / 2 - SIDE, CASE_LEFT + POST / 2, SIDE - POST / 2)
LEGS_Y = (POST / 2 - DEPTH, -POST / 2)


def desk(upper=0, lower=0, handle=False):
    """`upper` and `lower` are how far the drawers are out, in metres. `handle` is the lower drawer's."""
    return s.group(
        _top(),
        _legs(),
        _case(),
        s.move(_drawer(UPPER, "#451c1b", True), (0, -upper, 0)),
        s.move(_drawer(LOWER, "#26392e", handle), (0, -lower, 0)),
        _pigeonholes(),
        _inkstand(at=(0.2, -0.25, HEIGHT), turn=(0, 0, -8)),
    )


def stool(**where):
    seat = [(0, 0.56), (0.17, 0.56), (0.18, 0.575), (0.18, 0.595), (0.17, 0.605), (0, 0.605)]
    corners = s.circle(1, sides=4, start=45)
    return s.group(
        s.lathe(seat, _oak()),
        s.sphere(0.162, m.leather("#4a251b", 0.3), 0.2, at=(0, 0, 0.605)),
        [s.sphere(0.006, m.brass(), sides=8, at=(x, y, 0.607)) for x, y in s.circle(0.164, sides=36)],
        [
            s.tube(
                [(x * r, y * r, z) for r, z in ((0.21, 0), (0.17, 0.26), (0.12, 0.57))],
                (0.013, 0.021, 0.016),
                _oak(),
            )
            for x, y in corners
        ],
        s.torus(0.172, 0.011, _oak(), at=(0, 0, 0.24)),
        **where,
    )


def _oak():
    return m.wood("#442814", "#9c6c40", 1.9, rough=0.36, wear=0.24)


def _top():
    seams, end = (-DEPTH - 0.03, -0.37, -0.2, 0), SIDE - 0.03
    level = (UNDER_TOP, HEIGHT)
    boards = [s.span((-end, end), y, level, _oak(), bevel=0.003) for y in zip(seams, seams[1:])]
    cleats = [
        s.span(sorted((side * end, side * (SIDE + 0.03))), (seams[0], 0), level, _oak(), bevel=0.005)
        for side in (-1, 1)
    ]
    pegs = [
        s.cylinder(0.005, 0.002, m.dark_wood(), at=(x, y, HEIGHT - 0.0005))
        for x in (-SIDE, SIDE)
        for y in (-0.46, -0.28)
    ]
    return [boards, cleats, pegs, s.decal(1.4, 0.36, _stains, at=(0, -0.36, HEIGHT + 0.0004), turn=s.FLAT)]


def _stains(context):
    """The rings that a cup has left, and spilt ink."""
    chance = random.Random(3)
    context.set_source_rgba(0.13, 0.07, 0.03, 0.16)
    for x, y in ((84, 13), (86, 15.2)):
        for _ in range(5):
            start = chance.uniform(0, 6)
            context.set_line_width(chance.uniform(0.12, 0.35))
            context.arc(x, y, chance.gauss(3, 0.06), start, start + 3.6)
            context.stroke()
    context.set_source_rgba(0.04, 0.05, 0.09, 0.62)
    for radius in (1.1, 0.8, 0.6, *[0.25] * 5, *[0.1] * 12):
        reach = 0.45 / radius**0.7
        context.arc(chance.gauss(57, reach), chance.gauss(15.5, reach), radius, 0, 7)
        context.fill()


def _legs():
    foot = [(0, 0), (0.018, 0), (0.026, 0.03), (0.013, 0.06), (0.026, 0.1), (0.022, 0.12)]
    shaft = [(0.022, 0.19), (0.013, 0.22), (0.02, 0.3), (0.037, 0.45), (0.012, 0.5), (0.034, 0.53)]
    shaft += [(0.016, 0.56), (0.026, CASE_BOTTOM)]
    parts = []
    for x in LEGS_X:
        parts.append(s.span((x - 0.013, x + 0.013), LEGS_Y, (0.135, 0.175), _oak()))
        for y in LEGS_Y:
            parts += [s.lathe(s.smooth(profile, 2), _oak(), at=(x, y, 0)) for profile in (foot, shaft)]
            parts += [
                s.box((POST, POST, high - low), _oak(), at=(x, y, (low + high) / 2))
                for low, high in ((0.12, 0.19), (CASE_BOTTOM, UNDER_TOP))
            ]
        parts += [
            s.cylinder(0.005, 0.003, m.dark_wood(), axis="y", at=(x, -DEPTH, z))
            for z in (CASE_BOTTOM + 0.022, (UPPER + LOWER) / 2, UNDER_TOP - 0.03)
        ]
    return [parts, s.span(LEGS_X[::2], (-0.28, -0.24), (0.142, 0.168), _oak())]


def _case():
    inner, front = (CASE_LEFT + POST, SIDE - POST), (0.003 - DEPTH, 0.04 - DEPTH)
    reach = DRAWER_HEIGHT / 2 + 0.002
    rails = ((CASE_BOTTOM, LOWER - reach), (LOWER + reach, UPPER - reach), (UPPER + reach, UNDER_TOP))
    parts = [s.span(inner, front, z, _oak(), bevel=0.002) for z in rails]
    for x in LEGS_X:
        parts.append(s.span((x - 0.008, x + 0.008), LEGS_Y, (CASE_BOTTOM, UNDER_TOP), _oak(), grain="z"))
        for z in ((CASE_BOTTOM, CASE_BOTTOM + 0.06), (UNDER_TOP - 0.06, UNDER_TOP)):
            parts.append(s.span((x - 0.022, x + 0.022), (POST - DEPTH, -POST), z, _oak()))
    left, right, low = POST - SIDE, CASE_LEFT, UNDER_TOP - 0.09
    arch = s.arc(0.11, 180, 90, (left + 0.13, low - 0.11)) + s.arc(0.11, 90, 0, (right - 0.13, low - 0.11))
    apron = [(left, UNDER_TOP), (left, low - 0.11), *arch, (right, low - 0.11), (right, UNDER_TOP)]
    return [
        parts,
        s.outline(apron, 0.022, _oak(), bevel=0.004, at=(0, 0.018 - DEPTH, 0)),
        s.span((-SIDE, SIDE), (-0.02, -0.005), (CASE_BOTTOM, UNDER_TOP), m.dark_wood()),
    ]


def _drawer(level, lining, handle):
    half, tall, pine = DRAWER_WIDTH / 2, DRAWER_HEIGHT / 2, m.pine(1.6, wear=0.3)
    run, face = (0.008 - DEPTH, -0.03), FACE + 0.0003
    sides = [
        s.span((x - 0.007, x + 0.007), run, (0.003 - tall, tall - 0.012), pine)
        for x in (0.009 - half, half - 0.009)
    ]
    tail = [(0, -0.006), (0.022, -0.011), (0.022, 0.011), (0, 0.006)]
    dovetails = [
        s.outline(tail, 0.001, _oak(), at=(0.002 - half, 0.03 - DEPTH, 0.036 * i - 0.058), turn=(0, 0, -90))
        for i in range(4)
    ]
    inlay = [s.rounded(DRAWER_WIDTH - margin, DRAWER_HEIGHT - margin, 0.012) for margin in (0.036, 0.043)]
    return s.group(
        s.span((-half, half), (FACE, run[0]), (-tall, tall), _oak(), bevel=0.007),
        s.outline(inlay[0], 0.001, m.wood("#7d5630", "#bb9560", 3), inlay[1:], at=(0, face, 0)),
        sides,
        dovetails,
        s.span((0.012 - half, half - 0.012), run, (0.006 - tall, FALSE_BOTTOM), m.cloth(lining)),
        _handle_seat(face),
        handle and s.place(tools.drawer_handle(), (0, face - 0.0012, 0)),
        at=(DRAWER_X, 0, level),
    )


def _handle_seat(y):
    """A dark plate with two holes, on which a brass handle shows and its absence shows too."""
    plate = s.outline(s.rounded(0.15, 0.046, 0.023), 0.002, m.wood("#1c110a", "#3c2617", 3), at=(0, y, 0))
    holes = [
        s.cylinder(radius, depth, material, axis="y", bevel=0, at=(x, y, 0))
        for x in (-0.05, 0.05)
        for radius, depth, material in ((0.011, 0.0024, m.pine(3)), (0.0055, 0.003, m.plain("#050403", 1)))
    ]
    return [plate, holes]


def _pigeonholes():
    deep, top, shelf = -0.15, HEIGHT + 0.33, HEIGHT + 0.17
    dividers = (-0.72, -0.42, -0.12, 0.3, 0.72)
    crest = s.smooth(
        [(-0.73, 0.025), (-0.35, 0.025), (-0.2, 0.085), (0.2, 0.085), (0.35, 0.025), (0.73, 0.025)]
    )
    envelopes = [
        s.box(
            (0.2, 0.12, 0.004),
            m.paper("#9c8d6c", 2),
            at=(x, -0.085, z + 0.005 * i),
            turn=(0, 0, i * 37 % 11 - 5),
        )
        for x, z, count in ((-0.57, shelf + 0.01, 7), (0.06, HEIGHT + 0.003, 4), (-0.26, shelf + 0.01, 2))
        for i in range(count)
    ]
    return [
        [s.span((x - 0.008, x + 0.008), (deep, 0), (HEIGHT, top), _oak()) for x in dividers],
        s.span((-0.72, 0.3), (deep + 0.006, 0), (shelf - 0.006, shelf + 0.006), _oak()),
        s.span((-0.72, 0.72), (-0.012, 0), (HEIGHT, top), m.dark_wood(1.5)),
        s.span((-0.75, 0.75), (deep - 0.02, 0), (top, top + 0.022), _oak(), bevel=0.008),
        s.outline([(-0.73, 0), *crest, (0.73, 0)], 0.016, _oak(), at=(0, -0.01, top + 0.02)),
        envelopes,
        _ledgers(0.312),
    ]


def _ledgers(x):
    chance, books = random.Random(7), []
    for colour in ("#4a2a20", "#4a2a20", "#2c3a34", "#55432c", "#2b3140", "#2c3a34", "#4a2a20"):
        thick, tall = chance.uniform(0.034, 0.052), chance.uniform(0.22, 0.28)
        bands = [
            s.box((thick - 0.006, 0.003, 0.004), m.gilt(), at=(0, -0.0645, tall * share))
            for share in (-0.38, 0.2, 0.38)
        ]
        cover = s.box((thick, 0.13, tall), m.leather(colour, 0.08), 0.006)
        books.append(
            s.group(cover, bands, at=(x + thick / 2, chance.uniform(-0.088, -0.078), HEIGHT + tall / 2))
        )
        x += thick + 0.002
    return books


def _inkstand(**where):
    bottle = [(0, 0.012), (0.03, 0.012), (0.033, 0.02), (0.03, 0.05), (0.014, 0.06), (0.014, 0.07), (0, 0.07)]
    return s.group(
        s.box((0.2, 0.1, 0.014), m.dark_wood(2), 0.005, at=(0, 0, 0.007)),
        [
            s.lathe(bottle, m.plain(ink, 0.08), at=(x, 0, 0))
            for x, ink in ((-0.05, "#0c1220"), (0.05, "#2a0c0c"))
        ],
        [s.cylinder(0.017, 0.014, m.brass(scale=3), at=(x, 0, 0.073)) for x in (-0.05, 0.05)],
        **where,
    )
