"""The oak cabinet of wall B, with its one drawer and the dial that locks it.

The origin is on the floor, under the middle of its back.
"""

from kit import materials as m, shapes as s, stage
from props import drawer_dial

WIDTH, DEPTH, HEIGHT = 1.04, 0.5, 1.2
LEGS = 0.44
DRAWER_WIDTH, DRAWER_HEIGHT = 0.46, 0.19
DRAWER_LEVEL = HEIGHT - 0.155
DRAWER_FLOOR = DRAWER_LEVEL - 0.005
DIAL_RADIUS = 0.056
DIAL = (0, -DEPTH - 0.02, DRAWER_LEVEL)

SIDE = WIDTH / 2
STILE = 0.06
DRAWER_RANGE = (DRAWER_LEVEL - DRAWER_HEIGHT / 2, DRAWER_LEVEL + DRAWER_HEIGHT / 2)


def cabinet(pulled=0, with_dial=True):
    """`pulled` is how far the drawer is out, in metres."""
    return s.group(_top(), _posts(), _sides(), _front(), s.move(_drawer(with_dial), (0, -pulled, 0)))


def _oak():
    return m.oak(1.9, rough=0.38, wear=0.2)


def _top():
    seams = (-DEPTH - 0.035, -0.36, -0.17, 0)
    boards = [
        s.span((-SIDE - 0.035, SIDE + 0.035), y, (HEIGHT - 0.028, HEIGHT), _oak(), bevel=0.002)
        for y in zip(seams, seams[1:])
    ]
    edge = s.cylinder(0.014, WIDTH + 0.07, _oak(), axis="x", at=(0, seams[0], HEIGHT - 0.0142))
    cove = s.span(
        (-SIDE - 0.015, SIDE + 0.015),
        (-DEPTH - 0.015, 0),
        (HEIGHT - 0.045, HEIGHT - 0.028),
        _oak(),
        bevel=0.008,
    )
    return [boards, edge, cove]


def _posts():
    turning = [(0, 0), (0.02, 0), (0.03, 0.03), (0.014, 0.06), (0.022, 0.16), (0.04, 0.31), (0.014, 0.35)]
    turning = s.smooth([*turning, (0.036, 0.38), (0.018, 0.41), (0.028, LEGS)], 2)
    places = [(x, y) for x in (STILE / 2 - SIDE, SIDE - STILE / 2) for y in (STILE / 2 - DEPTH, -STILE / 2)]
    length = HEIGHT - 0.03 - LEGS
    return [
        (
            s.lathe(turning, _oak(), at=(x, y, 0)),
            s.box((STILE, STILE, length), _oak(), at=(x, y, LEGS + length / 2)),
        )
        for x, y in places
    ]


def _panel(x, z):
    """A raised field in a dark bead, filling an opening of the front."""
    width, height, at = x[1] - x[0], z[1] - z[0], (sum(x) / 2, -DEPTH + 0.016, sum(z) / 2)

    def ring(margin, y):
        a, b = width / 2 - margin, height / 2 - margin
        return [(-a, y, -b), (a, y, -b), (a, y, b), (-a, y, b)]

    field = s.loft(
        [ring(0, 0.004), ring(0, 0), ring(0.035, -0.008), ring(0.036, -0.013)], _oak(), bevel=0.001, grain="z"
    )
    bead = s.tube(
        [(a, -0.008, b) for a, b in s.rounded(width, height, 0.002)], 0.006, m.dark_wood(2), closed=True
    )
    return s.group(field, bead, at=at)


def _sides():
    top = HEIGHT - 0.03
    parts = [s.span((-SIDE, SIDE), (-0.02, -0.005), (LEGS, top), m.dark_wood())]
    for x in (0.02 - SIDE, SIDE - 0.02):
        parts.append(s.span((x - 0.006, x + 0.006), (-DEPTH + 0.02, 0), (LEGS, top), _oak(), grain="z"))
        for z in ((LEGS, LEGS + 0.08), (top - 0.08, top)):
            parts.append(s.span((x - 0.017, x + 0.017), (STILE - DEPTH, -STILE), z, _oak()))
    return [parts, s.span((0.02 - SIDE, SIDE - 0.02), (0.02 - DEPTH, 0), (LEGS + 0.02, LEGS + 0.04), _oak())]


def _front():
    inner, y = SIDE - STILE, (0.003 - DEPTH, 0.03 - DEPTH)
    low, high = DRAWER_RANGE
    rails = ((LEGS, LEGS + 0.07), (low - 0.045, low - 0.002), (high + 0.002, HEIGHT - 0.03))
    tall = (rails[0][1], rails[1][0])
    jamb = (DRAWER_WIDTH / 2 + 0.002, DRAWER_WIDTH / 2 + 0.042)
    parts = [s.span((-inner, inner), y, z, _oak()) for z in rails]
    for side in (-1, 1):
        outer = sorted((side * jamb[1], side * inner))
        for z in (DRAWER_RANGE, tall):
            parts += [s.span(sorted(side * x for x in jamb), y, z, _oak()), _panel(outer, z)]
        parts += [
            s.cylinder(
                0.005, 0.004, m.dark_wood(), axis="y", at=(side * (SIDE - STILE / 2), -DEPTH, sum(z) / 2)
            )
            for z in rails[:2]
        ]
    return [parts, _panel((-jamb[0], jamb[0]), tall)]


def _drawer(with_dial):
    half, pine, (low, high) = DRAWER_WIDTH / 2, m.pine(1.5), DRAWER_RANGE
    run = (0.012 - DEPTH, -0.03)
    walls = [
        s.span((x - 0.007, x + 0.007), run, (low + 0.004, high - 0.012), pine)
        for x in (0.01 - half, half - 0.01)
    ]
    dovetails = [
        s.outline(
            [(0, -0.007), (0.022, -0.012), (0.022, 0.012), (0, 0.007)],
            0.001,
            _oak(),
            at=(half - 0.003, 0.034 - DEPTH, low + 0.03 + 0.04 * step),
            turn=(0, 0, -90),
        )
        for step in range(4)
    ]
    return s.group(
        s.span((-half, half), (-DEPTH - 0.014, 0.012 - DEPTH), DRAWER_RANGE, _oak(), bevel=0.007),
        s.outline(
            s.rounded(0.425, 0.158, 0.012),
            0.001,
            m.dark_wood(3),
            [s.rounded(0.419, 0.152, 0.01)],
            at=(0, -DEPTH - 0.014, DRAWER_LEVEL),
        ),
        walls,
        dovetails,
        s.span((0.015 - half, half - 0.015), run, (low + 0.01, DRAWER_FLOOR), m.cloth("#6b2c2a", 1)),
        s.place(_lock_plate(), DIAL),
        with_dial and stage.tag(s.place(drawer_dial.dial(DIAL_RADIUS), DIAL), "dial"),
    )


def _lock_plate():
    """A stud marks each of the four ways that the pointer can stop."""
    brass = m.metal("#94733e", 0.4, "#4c3b20", 0.55, 2)
    half = s.arc(0.078, 28, 152, steps=24) + [(-0.085, 0.026), (-0.1, 0.024), (-0.118, 0.012), (-0.126, 0)]
    shape = half[3:] + [(x, -z) for x, z in reversed(half[3:-1])]
    shape = [point for point in shape if point[0] < -1e-4]
    shape += [(-x, z) for x, z in reversed(shape)]
    studs = [
        s.outline(
            [(-0.005, 0.073), (0, 0.061), (0.005, 0.073)], 0.003, m.plain("#15171c", 0.4), turn=(0, angle, 0)
        )
        for angle in range(0, 360, 90)
    ]
    return s.group(
        s.outline(shape, 0.006, brass, at=(0, 0.003, 0)),
        s.torus(DIAL_RADIUS + 0.001, 0.002, m.plain("#17120c"), axis="y", sides=64),
        studs,
        [s.screw(0.008, m.brass(scale=3), slot, at=(x, 0, 0)) for x, slot in ((-0.1, 25), (0.1, 110))],
    )
