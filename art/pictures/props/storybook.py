"""The book as it lies in the reading room: whole, unlocked, and open at a picture.

It faces -Y with its back on the plane y = 0 and its gutter on the Z axis.
"""

import math
import random

import numpy as np

from kit import materials as m, shapes as s, stage
from props import book, drawings, engravings, signs
from props.engravings import PAGE, PAPER
from props.open_book import UNIT

WIDTH, HEIGHT = (side * UNIT for side in PAGE)
BOARD, BLOCK = 0.005, 0.017
PLATE = (63, 80, 105, 70)  # its middle and size on the right page
STEPS = 40


def _fir(context, x, foot, height, chance):
    for tier in range(6):
        base, half = foot - height * tier * 0.145, height * 0.25 * (1 - tier * 0.14)
        tip = (x, base - height * 0.28)
        hem = [
            (x + half * (i / 4 - 1), base + (i % 2) * height * 0.035 + chance.uniform(-0.3, 0.3))
            for i in range(9)
        ]
        engravings.shape(context, [tip, *hem], (70, 0.7), weight=0.25, ground="#4f6e62")
        cap = [(x + half * 0.74 * (i / 3 - 1), base - height * (0.07 + i % 2 * 0.03)) for i in range(7)]
        engravings.shape(context, [tip, *cap], weight=0.2, ground="#f4efe0")


def _drift(context, level, phase, *hatchings):
    crest = [(x, level + 2.2 * math.sin(x / 15 + phase) + math.sin(x / 6 + phase)) for x in range(-1, 108, 2)]
    engravings.shape(context, [*crest, (107, 72), (-1, 72)], *hatchings, weight=0.3, ground="#f4efe0")


def _house(context):
    shape, corners = engravings.shape, engravings.corners
    shape(context, corners(66, 19, 4, 10), (0, 1), weight=0.35, ground="#a8664a")
    shape(
        context, [(58, 38), (76, 37), (76, 54), (58, 56)], (0, 1.2), (60, 0.9), weight=0.4, ground="#a07c52"
    )
    shape(context, [(36, 38), (47, 22), (58, 38), (58, 56), (36, 56)], (0, 1.6), weight=0.4, ground="#cfa970")
    shape(context, [(47, 19), (66, 21), (79, 38), (59, 40)], weight=0.4, ground="#f8f4e8")
    shape(context, [(47, 19), (48, 22.5), (35, 40), (33, 38.5)], weight=0.4, ground="#f8f4e8")
    shape(context, corners(43.5, 44, 7, 12), (90, 1.2), weight=0.4, ground="#7a4a26")
    for left, top in ((41.6, 36), (45.2, 36), (48.8, 36), (64, 43), (67.6, 43)):
        shape(context, corners(left, top, 3.6, 4.4), weight=0.4, ground="#ffcf5a")
    signs.colour(context, PAPER, 0.7)
    for strand in range(3):
        signs.line(
            context,
            0.4,
            *((67 + strand + t * t * 0.09 + math.sin(t * 0.7 + strand), 18 - t) for t in range(14))
        )


def house_in_the_snow(context):
    """A hand-tinted engraving, of the size of PLATE."""
    chance = random.Random(5)
    engravings.shape(context, engravings.corners(0, 0, *PLATE[2:]), (0, 0.9), ground="#4d6a96")
    signs.colour(context, "#f8ecc0")
    signs.mark(context, "moon", 27, 12, 11)
    _drift(context, 40, 1, (-8, 1.1))
    for x in range(2, 105, 6):
        _fir(context, x + chance.uniform(-2, 2), 45 + chance.uniform(-1, 1), chance.uniform(10, 17), chance)
    _drift(context, 48, 4, (5, 2.4))
    _house(context)
    _drift(context, 58, 0.4)
    for x, foot, height in ((22, 57, 31), (8, 66, 50), (86, 57, 33), (98, 67, 52)):
        _fir(context, x, foot, height, chance)
    signs.colour(context, "#ffffff", 0.9)
    for _ in range(130):
        signs.ring_path(context, chance.uniform(0, 105), chance.uniform(0, 60), chance.uniform(0.15, 0.45))
        context.fill()


def _plate_page(context):
    x, y, width, height = PLATE
    chance = random.Random(8)
    signs.colour(context, drawings.INK, 0.72)
    drawings.print_lines(context, 15, 24, 97, 38, 5.2, chance)
    drawings.print_lines(context, 15, 128, 97, 146, 5.2, chance)
    signs.colour(context, drawings.INK)
    signs.line(context, 0.3, (15, 15), (112, 15))
    signs.glyph(context, "❖", x, 155, 4)
    drawings.frame(context, x, y, width + 1, height + 1, 0.2, 1)
    drawings.frame(context, x, y, width + 5, height + 5, 0.2, 0.35)
    context.translate(x - width / 2, y - height / 2)
    context.rectangle(0, 0, width, height)
    context.clip()
    house_in_the_snow(context)


def _text(seed):
    return lambda context: engravings.text_page(context, seed, initial=seed == 1)


def _rise(share):
    """How high the top leaf lies, from the gutter (0) to the fore-edge (1)."""
    return BOARD + BLOCK * (0.3 + 0.95 * (1 - math.exp(-share * 11)) - 0.45 * share**2)


def _page(draw, shape):
    def printed(context):
        drawings.old_paper(context, *PAGE, PAPER, depth=0)
        draw(context)

    return s.bend(s.decal(1, 1, printed, PAGE, 1200, 0.9, curl=0, steps=STEPS), shape)


def _half(side, draw):
    """One board with its leaves; `side` is -1 for the left."""
    shares = np.linspace(0, 1, STEPS)
    leaves = []
    for level in range(8):
        sink, reach = level / 8, WIDTH + level * 0.0007
        curve = [
            (side * share * reach, _rise(share) * (1 - sink) + BOARD * sink - 0.0003) for share in shares
        ]
        section = curve + [(x, y - 0.0012) for x, y in reversed(curve)]
        rings = [[(x, -y, z * (HEIGHT / 2 + level * 0.0002)) for x, y in section] for z in (-1, 1)]
        leaves.append(s.loft(rings, m.paper("#c9b587" if level % 2 else "#dccda4")))
    board = s.span(
        sorted((0, side * (WIDTH + 0.011))),
        (-BOARD, 0),
        (-HEIGHT / 2 - 0.006, HEIGHT / 2 + 0.006),
        book.binding(),
        bevel=0.002,
    )
    top = _page(draw, lambda x, _, z: ((x + side / 2) * WIDTH, -_rise(abs(x + side / 2)), z * HEIGHT))
    return s.group(board, leaves, top)


def _flying_leaf(angle, index):
    """It stands `angle` degrees off the right page, and its outer edge and upper corner trail behind."""

    def shape(x, _, z):
        share = x + 0.5
        headings = np.radians(angle + 28 - (62 + 26 * z) * np.linspace(0, share, 12))
        return (
            np.cos(headings).mean() * share * WIDTH,
            -_rise(0) - np.sin(headings).mean() * share * WIDTH,
            z * HEIGHT,
        )

    shows_engraving = index == 0 and angle < 90
    return _page(_plate_page if shows_engraving else _text(2 + index), shape)


def _ribbon():
    path = s.smooth(
        [
            (0, 0.012, 0.1),
            (-0.001, 0.012, 0),
            (-0.003, 0.018, -0.108),
            (-0.006, 0.036, -0.125),
            (-0.014, 0.03, -0.15),
        ]
    )
    return s.loft(
        [[(x + side, -y, z) for side in (-0.003, 0.003)] for x, y, z in path],
        m.cloth("#8e2a1e", 4),
        closed=False,
    )


def plate_middle():
    share = PLATE[0] / PAGE[0]
    return share * WIDTH, -_rise(share), (PAGE[1] / 2 - PLATE[1]) * UNIT


def _vision(picture, glow):
    """A picture file that shines in place of the engraving."""
    middle = plate_middle()

    def shape(x, _, z):
        across = middle[0] + x * PLATE[2] * UNIT
        return across, -_rise(across / WIDTH) - 0.0003, middle[2] + z * PLATE[3] * UNIT

    return stage.only_seen(s.bend(s.sheet(1, 1, m.picture(str(picture), glow=glow), 0), shape))


def opened(leaves=(), closing=0, vision=None):
    """`leaves` are the angles of turning leaves, `closing` lifts the left half, `vision` is (file, glow)."""
    left = s.rotate(_half(-1, _text(1)), (0, 0, closing), (0, -BOARD - BLOCK / 2, 0))
    flying = [_flying_leaf(angle, index) for index, angle in enumerate(leaves)]
    return s.group(left, _half(1, _plate_page), flying, _ribbon(), vision and _vision(*vision))


def shut():
    return s.group(book.book(lock=None), at=(0, -book.THICKNESS, 0))
