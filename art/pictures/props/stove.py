"""The cast-iron stove of wall D and its pipe. The origin is on the floor, under its middle.

The whole is tagged "stove", and the plate around its mouth "front" too.
"""

from kit import materials as m, shapes as s, stage
from props import fire

WIDTH, DEPTH, HEIGHT = 0.58, 0.48, 0.92
SIDE, FRONT = WIDTH / 2, -DEPTH / 2
BODY = (0.27, HEIGHT - 0.04)
MOUTH_WIDTH, MOUTH_HEIGHT, MOUTH_LEVEL = 0.35, 0.44, 0.58
GRATE = MOUTH_LEVEL - MOUTH_HEIGHT / 2
HOTPLATE = (0, -0.085, HEIGHT)
HINGE = (MOUTH_WIDTH / 2 + 0.038, FRONT - 0.022, 0)
FLUE_Y, FLUE_RADIUS, FLUE_LEVEL = 0.14, 0.068, 1.74
# Length, radius, place and turn of each log that lies ready on the grate.
_LOGS = (
    (0.42, 0.047, (0, 0.06, 0.05), (0, 0, 84)),
    (0.37, 0.04, (0.02, -0.07, 0.042), (0, 0, 101)),
    (0.34, 0.036, (0.075, -0.02, 0.115), (24, 0, 42)),
    (0.33, 0.033, (-0.08, 0, 0.125), (28, 0, -48)),
)


def stove(to_wall, door=0, burning=False):
    """`door` is its angle in degrees. The pipe enters a wall `to_wall` behind the origin."""
    body = [stage.tag(_front(), "front"), _top(), _sides(), _base(), _pipe(to_wall)]
    leaf = s.rotate(_door(), (0, 0, door), about=HINGE)
    return stage.tag(s.group(body, leaf, door and _firebox(burning)), "stove")


def _iron():
    shades = m.linear("#202124"), m.linear("#46474c")
    return m.surface("grit", *shades, (0.35, 0.35), 1, 0.42, 0.55, m.linear("#77706a"), 0.17, 0.33, 0.0005)


def _arch(margin=0):
    """The mouth's outline around its middle, grown by a margin."""
    x, z, bend = MOUTH_WIDTH / 2, MOUTH_HEIGHT / 2, 0.09
    right, left = (
        s.arc(bend + margin, a, a + 90, (side * (x - bend), z - bend)) for a, side in ((0, 1), (90, -1))
    )
    return [(-x - margin, -z - margin), (x + margin, -z - margin), *right, *left]


def _bead(outline, y, radius):
    path = s.resample([(x, y, z) for x, z in (*outline, outline[0])], 0.006)[:-1]
    return s.tube(path, radius, _iron(), 8, closed=True)


def _front():
    tall, middle = BODY[1] - BODY[0], sum(BODY) / 2 - MOUTH_LEVEL
    column = [(0.03, 0), (0.03, 0.03), (0.018, 0.04), (0.027, 0.055), (0.019, 0.07), (0.021, tall / 2)]
    column += [(radius, tall - z) for radius, z in column[-2::-1]]
    knuckles = [
        s.cylinder(0.012, 0.022, _iron(), at=(HINGE[0], -0.022, level + step))
        for level in (-0.13, 0.11)
        for step in (-0.026, 0.026)
    ]
    return s.group(
        s.outline(s.rounded(WIDTH, tall, 0.005, (0, middle)), 0.012, _iron(), [_arch()], at=(0, 0.006, 0)),
        [s.lathe(column, _iron(), at=(x, 0.008, middle - tall / 2)) for x in (0.012 - SIDE, SIDE - 0.012)],
        [
            s.bolt(0.009, m.iron(0.6, 3), x * z * 900, at=(x, 0, z))
            for x in (-0.225, 0.225)
            for z in (-0.27, 0.26)
        ],
        [s.rivet(0.007, _iron(), at=(0.026 * i, 0, 0.275)) for i in range(-7, 8)],
        [s.box((0.016, 0.003, 0.03), m.plain("#060505", 1), at=(0.034 * i, 0, -0.277)) for i in range(-5, 6)],
        s.box((0.022, 0.034, 0.026), _iron(), at=(-0.222, -0.015, -0.018)),
        knuckles,
        at=(0, FRONT, MOUTH_LEVEL),
    )


def _door():
    iron, brass = _iron(), m.brass(0.3, 0.35, 2)
    straps = [
        s.group(
            s.outline(s.rounded(0.1, 0.028, 0.013, (-0.045, 0)), 0.012, iron, at=(0, -0.006, 0)),
            s.cylinder(0.013, 0.028, iron),
            s.cylinder(0.006, 0.09, brass),
            [s.rivet(0.006, brass, at=(x, -0.012, 0)) for x in (-0.078, -0.04)],
            at=(HINGE[0], -0.022, level),
        )
        for level in (-0.13, 0.11)
    ]
    rays = [
        s.tube([(x * r, -0.022, 0.05 + z * r) for r in (0.045, 0.085, 0.105)], (0.003, 0.008, 0.002), iron, 8)
        for x, z in s.circle(1, sides=20)
    ]
    return s.group(
        s.outline(_arch(0.02), 0.02, iron, bevel=0.006, at=(0, -0.012, 0)),
        _bead(_arch(0.002), -0.022, 0.007),
        _bead(_arch(-0.022), -0.022, 0.003),
        rays,
        s.torus(0.037, 0.005, iron, axis="y", at=(0, -0.022, 0.05)),
        s.rivet(0.028, iron, at=(0, -0.022, 0.05)),
        _air_slide(at=(0, -0.022, -0.135)),
        _latch(at=(-0.15, -0.034, 0.005)),
        straps,
        _door_lining(),
        at=(0, FRONT, MOUTH_LEVEL),
    )


def _air_slide(**where):
    slots = [s.rounded(0.014, 0.036, 0.007, (0.03 * i, 0)) for i in (-3, -2, -1, 1, 2, 3)]
    return s.group(
        s.box((0.2, 0.001, 0.044), m.plain("#060505", 1)),
        s.outline(s.rounded(0.23, 0.058, 0.012), 0.005, m.brass(0.38, 0.6, 2), slots, at=(0, -0.003, 0)),
        s.screw(0.009, m.steel(0.4, 0.5), at=(0, -0.0055, 0)),
        **where,
    )


def _latch(**where):
    """A bar that drops into the catch, and a grip of coiled wire that stays cool."""
    steel = m.steel(0.28, 0.3, 2)
    turns = s.arc(1, 0, 360 * 13, steps=13 * 12)
    coil = []
    for index, (x, y) in enumerate(turns):
        share = index / len(turns)
        radius = 0.008 + 0.036 * share * (1 - share)
        coil.append((x * radius, y * radius - 0.035, -0.035 - 0.11 * share))
    return s.group(
        s.outline(s.rounded(0.11, 0.018, 0.008, (-0.035, 0)), 0.007, steel),
        s.cylinder(0.017, 0.022, m.brass(scale=2), axis="y"),
        s.tube(s.smooth([(0, 0, 0), (0, -0.035, 0), (0, -0.035, -0.04), (0, -0.035, -0.15)]), 0.005, steel),
        s.tube(coil, 0.003, steel, 6),
        s.sphere(0.01, m.brass(scale=2), at=(0, -0.035, -0.152)),
        **where,
    )


def _door_lining():
    """The inner side: a ribbed, scorched shield within a rope seal."""
    seal, scorched = _arch(-0.008), m.painted_steel("#38322e", 0.42, 2.5, "#5d3c28", 0.75)
    return [
        s.rope([(x, 0, z) for x, z in (*seal, seal[0])], 0.007, m.string("#7d7566")),
        s.outline(_arch(-0.035), 0.014, scorched, bevel=0.004, at=(0, 0.004, 0)),
        [s.box((0.012, 0.014, 0.25), scorched, 0.005, at=(0.045 * i, 0.012, 0)) for i in range(-2, 3)],
        [
            s.bolt(0.008, m.iron(0.6, 3), at=(x, 0.011, z), turn=(0, 0, 180))
            for x in (-0.105, 0.105)
            for z in (-0.158, 0.15)
        ],
    ]


def _slab(overhang, z, bevel):
    return s.span(
        (-SIDE - overhang, SIDE + overhang), (FRONT - overhang, overhang - FRONT), z, _iron(), bevel=bevel
    )


def _top():
    rings = [
        s.lathe(
            [(r - 0.03, -0.002), (r - 0.03, 0.002), (r, 0.002), (r, -0.002)],
            m.iron(0.5, 2),
            sides=48,
            at=HOTPLATE,
        )
        for r in (0.03, 0.064, 0.098, 0.132)
    ]
    return [
        _slab(0.022, (BODY[1], HEIGHT - 0.02), 0.009),
        _slab(0.042, (HEIGHT - 0.022, HEIGHT), 0.008),
        rings,
    ]


def _sides():
    tall, panels = BODY[1] - BODY[0], []
    for turn, width, reach in ((90, DEPTH, SIDE), (-90, DEPTH, SIDE), (180, WIDTH, -FRONT)):
        flutes = [s.sphere(0.012, _iron(), 17, sides=12, at=(0.04 * i, -reach, 0)) for i in range(-3, 4)]
        plate = s.box((width - 0.01, 0.012, tall), _iron(), at=(0, 0.006 - reach, 0))
        bead = _bead(s.rounded(0.35, tall - 0.1, 0.04), -reach, 0.007)
        panels.append(s.group(plate, bead, flutes, at=(0, 0, sum(BODY) / 2), turn=(0, 0, turn)))
    return panels


def _base():
    curve = s.smooth([(0, 0.24), (0.06, 0.19), (0.005, 0.08), (0.03, 0.025), (0.055, 0.02)], 2)
    radii = [0.017 + 0.55 * max(0, z - 0.04) ** 2 for _, z in curve]
    legs = [
        s.group(
            s.tube([(x * out, y * out, z) for out, z in curve], radii, _iron()),
            s.sphere(0.032, _iron(), 0.7, at=(x * 0.05, y * 0.05, 0.03)),
            at=(x * (SIDE - 0.05), y * (-FRONT - 0.05), 0),
        )
        for x in (-1, 1)
        for y in (-1, 1)
    ]
    return [
        _slab(0.025, (BODY[0] - 0.02, BODY[0]), 0.008),
        _slab(0.045, (0.215, BODY[0] - 0.018), 0.012),
        legs,
    ]


def _pipe(to_wall):
    sheet, bend = m.painted_steel("#242629", 0.3, 1.5, "#4a382a", 0.5), 0.13
    elbow = [(0, y, z) for y, z in s.arc(bend, 180, 90, (FLUE_Y + bend, FLUE_LEVEL - bend), 4)]
    rose = [(0.135, 0), (0.135, 0.008), (0.1, 0.02), (0.08, 0.024), (0.078, 0.04), (0, 0.04)]
    return [
        s.tube([(0, FLUE_Y, HEIGHT), *elbow, (0, to_wall, FLUE_LEVEL)], FLUE_RADIUS, sheet, 32),
        s.cylinder(
            FLUE_RADIUS + 0.02, 0.05, _iron(), top=FLUE_RADIUS + 0.008, at=(0, FLUE_Y, HEIGHT + 0.025)
        ),
        [s.torus(FLUE_RADIUS, 0.005, sheet, at=(0, FLUE_Y, z)) for z in (1.08, 1.1, 1.4, 1.42, 1.6)],
        s.lathe(rose, _iron(), axis="y", at=(0, to_wall, FLUE_LEVEL)),
    ]


def _firebox(burning):
    brick, wide, back = m.brick("#6f5a48", "#26211e", 1.35), SIDE - 0.05, -FRONT - 0.06
    depth, tall = (FRONT + 0.012, back), (-0.03, BODY[1] - GRATE)
    return s.group(
        s.span((-wide, wide), (back, back + 0.03), tall, brick, grain="x"),
        [s.span((x - 0.02, x + 0.02), depth, tall, brick, grain="y") for x in (-wide, wide)],
        s.span((-wide, wide), depth, (-0.04, -0.008), m.stone("#625e59", 3)),
        s.span((-wide, wide), depth, (tall[1] - 0.02, tall[1]), m.plain("#0c0b0a", 1)),
        s.decal(2 * wide, 0.5, _soot, rough=1, at=(0, back - 0.002, tall[1] - 0.25)),
        [s.span((x / 22 - 0.009, x / 22 + 0.009), depth, (-0.01, 0), m.iron(0.6)) for x in range(-4, 5)],
        fire.cinders(0.42, 0.33, 170, 0.6 * burning, at=(0, -0.04, 0)),
        [fire.log(length, radius, burning, at=at, turn=turn) for length, radius, at, turn in _LOGS],
        at=(0, 0, GRATE),
    )


def _soot(context):
    """A black plume that widens as it rises."""
    context.set_source_rgba(0.02, 0.02, 0.02, 0.06)
    for reach in range(30, 100, 2):
        context.arc(50, 5, reach, 0, 7)
        context.fill()
