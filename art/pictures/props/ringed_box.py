"""The remote-locked box that the chain hoists out of the niche. The origin is at the top of its ring."""

import random

from kit import materials as m, shapes as s, stage
from props import items, keys, signs, wall_box

BUILD = wall_box.Build(
    size=(0.57, 0.17, 0.53), strip=0.085, switch=(0.246, 0.01), lamp=(0.241, 0.112), plate=(-0.075, -0.1)
)
SIGNS = "♟♣♠ "
PLATE_WIDTH = 0.17
PLATE_TURN = 172
RING = 0.044
FRONT_MIDDLE = (0.012, -BUILD.size[1] / 2, -2 * RING - BUILD.size[2] / 2)
SHELF = -0.187


def ringed_box(page=False, **state):
    """`state` goes to `wall_box`. The page is tagged "page"."""
    x, front, z = FRONT_MIDDLE
    iron, top = m.steel(0.35, 0.3, 2), -2 * RING
    leaning = page and items.item(44, (-0.025, -0.085, SHELF + 0.004), (-57, 0, 0), 0.225, resting=True)
    return s.group(
        s.group(
            wall_box.wall_box(_hanging_plate(), BUILD, **state),
            s.box((0.46, 0.14, 0.008), BUILD.paint, at=(-0.03, -0.08, SHELF)),
            page and stage.tag(leaning, "page"),
            at=(x, -front, z),
        ),
        s.torus(RING - 0.008, 0.008, iron, axis="y", at=(0, 0, -RING)),
        s.cylinder(0.016, 0.04, iron, axis="x", at=(0, 0, top + 0.012)),
        s.box((0.2, 0.09, 0.008), m.iron(), at=(0, 0, top + 0.002)),
        [s.bolt(0.011, iron, at=(side * 0.075, 0, top + 0.007), turn=s.FLAT) for side in (-1, 1)],
    )


def padlock():
    """It hangs before the ring, with its shackle through the ring and the chain's last link."""
    return s.group(keys.padlock(), at=(0, -0.024, -0.062), turn=(-14, 0, 12), scale=1.45)


def _hanging_plate():
    """The plate, swung round the one rivet that is left, which is at the origin."""
    height = PLATE_WIDTH * wall_box.PLATE_SHAPE[1] / wall_box.PLATE_SHAPE[0]
    x, z = PLATE_WIDTH * 0.445, height / 2 - PLATE_WIDTH * 0.055
    gouge = s.decal(PLATE_WIDTH, height, _gouge, wall_box.PLATE_SHAPE, 1400, 0.4, 0.5, at=(0, -0.0033, 0))
    plate = s.group(wall_box.plate(SIGNS, PLATE_WIDTH, rivets=(3,)), gouge, at=(x, -0.0006, z))
    unfaded = s.outline(s.rounded(PLATE_WIDTH, height, 0.008), 0.0004, m.painted_steel("#7f9697", 0.1, 2))
    holes = [
        s.cylinder(radius, depth, material, axis="y", at=(a, 0, b))
        for a, b in ((-x, z), (x, z), (x, -z))
        for radius, depth, material in ((0.0055, 0.0007, m.rust(4)), (0.003, 0.001, m.plain("#080706", 1)))
    ]
    return s.group(s.group(plate, turn=(0, PLATE_TURN, 0)), s.group(unfaded, holes, at=(x, 0, z)))


def _gouge(context):
    x, y, width = wall_box.PLATE_REMOTE
    x += signs.plate_column(3) * width / signs.REMOTE[0]
    chance = random.Random(4)
    for index in range(70):
        lean = (-1) ** index * chance.uniform(1, 6)
        a, b = x + chance.gauss(0, 1.7), y + chance.gauss(0, 2.2)
        reach, weight = chance.uniform(5, 11), chance.uniform(0.25, 0.9)
        for shift, colour in ((0, "#2b1c0b"), (0.35, "#f3dca4")):
            signs.colour(context, colour, 0.9)
            signs.line(
                context, weight - shift / 2, (a - lean + shift, b - reach), (a + lean + shift, b + reach)
            )
