"""The key to the remote's boxes: each suit over the setting of a column, pinned to a writing slope."""

import math
import random

from kit import materials as m, shapes as s
from props import drawings, signs

WIDTH, HEIGHT = 0.44, 0.28
RAKE = 26
_CENTRE = (0, 0, 0.024 + (HEIGHT / 2 + 0.03) * math.sin(math.radians(RAKE)))
_UNITS = (300, 191)


def code_picture(**where):
    """The slope stands on z = 0, its sheet over the origin."""
    wide, tall, wood = WIDTH + 0.07, HEIGHT + 0.06, m.dark_wood(2.5, rough=0.35, wear=0.3)
    pins = [
        s.rivet(0.0062, m.brass(scale=4), at=(x * (WIDTH / 2 - 0.011), -0.002, z * (HEIGHT / 2 - 0.011)))
        for x in (-1, 1)
        for z in (-1, 1)
    ]
    board = s.group(
        s.box((wide, 0.014, tall), wood, at=(0, 0.009, 0)),
        s.box((wide - 0.03, 0.002, tall - 0.026), m.leather("#233b30", 0.35, 1.5), at=(0, 0.002, 0)),
        s.box((wide, 0.016, 0.012), wood, at=(0, -0.004, 0.005 - tall / 2)),
        [s.screw(0.0035, m.brass(), x * 400, at=(x, -0.012, 0.005 - tall / 2)) for x in (-0.22, 0, 0.22)],
        s.decal(WIDTH, HEIGHT, _draw, _UNITS, 1500, 0.9, lift=_cockle, steps=40),
        pins,
        at=_CENTRE,
        turn=(RAKE - 90, 0, 0),
    )
    run = tall / 2 * math.cos(math.radians(RAKE)) - 0.008
    wedge = [(-run, 0), (run, 0), (run, 2 * _CENTRE[2] - 0.04), (-run, 0.014)]
    return s.group(board, s.outline(wedge, wide - 0.02, wood, turn=(0, 0, 90)), **where)


def _cockle(u, v):
    """Held at its corners, the sheet bellies between them and keeps the crease of an old fold."""
    belly = math.sin(math.pi * u) + 0.6 * math.sin(math.pi * v)
    return 0.002 * belly * (1 + 0.4 * math.sin(9 * u + 5 * v)) + 0.002 * max(0, 1 - 14 * abs(u - 0.5))


def _draw(context):
    drawings.old_paper(context, *_UNITS, "#d3c196", depth=1)
    drawings.frame(context, 150, 95.5, 272, 167, 2, 1.3)
    drawings.frame(context, 150, 95.5, 266, 161, 1, 0.45)
    for index, (suit, setting) in enumerate(zip(signs.SUITS, signs.SETTINGS)):
        x = 51 + 66 * index
        signs.colour(context, drawings.INK)
        signs.glyph(context, suit, x, 39, 35)
        drawings.frame(context, x, 116, 39, 108, 7, 0.9)
        if index:
            signs.line(context, 0.45, (x - 33, 24), (x - 33, 167))
        signs.remote_column(context, x, 116, 103, *setting)
    _age(context)


def _age(context):
    """Foxing, and fibres that show through the paint."""
    chance = random.Random(11)
    for shade, count, weight, reach in (("#7a5526", 260, 1.3, 0.3), ("#e8dcba", 5000, 0.18, 1.2)):
        for _ in range(count):
            x, y = (chance.uniform(0, side) for side in _UNITS)
            signs.colour(context, shade, chance.uniform(0.04, 0.2))
            signs.line(
                context, weight * chance.random(), (x, y), (chance.gauss(x, reach), chance.gauss(y, reach))
            )
