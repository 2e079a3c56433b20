"""The plates of the book, in line and hatching. Each is drawn on a page of PAGE units."""

import math
import random

from props import drawings, signs
from props.drawings import INK, frame, ring
from props.signs import colour, line, path

PAGE = (126, 166)
PLATE = (14, 14, 98, 132)
PAPER = "#e2d4ae"


def corners(left, top, width, height):
    return [(left, top), (left + width, top), (left + width, top + height), (left, top + height)]


def shape(context, points, *hatchings, weight=0.7, ground=PAPER):
    """An opaque figure with an outline, shaded by (angle, pitch) sets of lines."""
    context.save()
    path(context, points)
    colour(context, ground)
    context.fill_preserve()
    context.clip()
    colour(context, INK)
    for angle, pitch in hatchings:
        context.save()
        context.rotate(math.radians(angle))
        for step in range(-int(220 / pitch), int(220 / pitch)):
            line(context, 0.3 + 0.06 * math.sin(step * 1.7), (-220, step * pitch), (220, step * pitch))
        context.restore()
    context.restore()
    colour(context, INK)
    line(context, weight, *points, points[0])


def _bricks(context, left, top, width, height, *hatchings):
    shape(context, corners(left, top, width, height), (0, 4), *hatchings)
    for row in range(math.ceil(top / 4), int((top + height) / 4)):
        for x in range(left + 3 + row % 2 * 4, left + width, 9):
            line(context, 0.35, (x, row * 4), (x, row * 4 + 4))


def _chain(context, x, top, bottom, link):
    for index in range(round((bottom - top) / (link * 0.72))):
        y = top + link * (0.4 + index * 0.72)
        for shade, extra in ((PAPER, 1.2), (INK, 0)):
            colour(context, shade)
            width = link * (0.06 if index % 2 else 0.55)
            frame(context, x, y, width, link, width / 2, link * 0.16 + extra)


def _plate(context):
    colour(context, INK)
    frame(context, 63, 80, PLATE[2], PLATE[3], 0.2, 1)
    frame(context, 63, 80, PLATE[2] + 5, PLATE[3] + 5, 0.2, 0.35)
    signs.glyph(context, "❖", 63, 155, 4)


def _reader(context, x, feet, height):
    """A figure in a long coat who faces right and holds out an open book."""
    context.save()
    context.translate(x, feet)
    context.scale(height / 100, height / 100)
    colour(context, INK)
    signs.ring_path(context, 3, -92, 7.5)
    path(context, [(-2, -85), (-9, -79), (-11, -55), (-15, -26), (12, -26), (9, -55), (9, -77), (5, -85)])
    context.fill()
    line(context, 6.5, (-6, -28), (-7, -3), (-1, -2.5))
    line(context, 6.5, (5, -28), (6, -3), (13, -2.5))
    line(context, 6, (2, -76), (11, -59), (28, -58))
    shape(
        context,
        [(21, -72), (32, -66), (45, -74), (44, -62), (32, -56), (22, -61)],
        weight=2,
        ground="#fff6d8",
    )
    line(context, 1.5, (32, -66), (32, -56))
    context.restore()


def stopped_cabin(context):
    """The shaft cut open: a bar, pushed in from the upper landing, holds the cabin between the floors."""
    _bricks(context, 44, 14, 52, 132, (50, 1.7))
    _bricks(context, 96, 14, 16, 132)
    for floor in (60, 140):
        shape(context, corners(14, floor - 46, 30, 46), (90, 5))
        shape(context, corners(24, floor - 34, 15, 34), (90, 1.4))
    _bricks(context, 14, 66, 30, 28)
    for floor in (60, 140):
        shape(context, corners(14, floor, 30, 6), (45, 1), (-45, 1))
    _chain(context, 70, 14, 50, 4)
    shape(context, [(64, 49), (76, 49), (90, 55), (50, 55)], (0, 0.9))
    shape(context, corners(50, 55, 40, 46), (90, 0.9))
    shape(context, corners(53, 58, 34, 39), ground="#f3e9c9")
    _reader(context, 65, 97, 35)
    shape(context, corners(36, 101, 70, 5.5), ground="#56708c", weight=0.9)
    for x in (40, 102):
        colour(context, PAPER)
        ring(context, x, 103.7, 0.7, 1.4)
    _plate(context)


def vanishing_reader(context):
    """Inside the cabin: the passenger comes apart into the light of the book."""
    shape(context, corners(*PLATE), (90, 1.1), (35, 1.6))
    shape(context, corners(26, 26, 74, 102), (90, 6), ground="#ece0bd")
    shape(context, [(14, 146), (26, 128), (100, 128), (112, 146)], (0, 1.6))
    book = (80, 74)
    for angle in (math.radians(degrees) for degrees in range(-175, 0, 7)):
        line(
            context,
            0.25,
            *[(book[0] + r * math.cos(angle) * 0.5, book[1] + r * math.sin(angle)) for r in (22, 44)]
        )
    _reader(context, 49, 136, 96)
    chance = random.Random(30)
    colour(context, "#ece0bd")
    for _ in range(1500):
        y = 38 + abs(chance.gauss(0, 22))
        signs.ring_path(context, chance.uniform(35, 62), min(y, 110), chance.uniform(0.2, 0.75))
    context.fill()
    colour(context, INK)
    for _ in range(700):
        share, start = chance.random(), (chance.uniform(44, 59), chance.uniform(38, 66))
        x = start[0] + (book[0] - start[0]) * math.sin(share * math.pi / 2)
        y = start[1] + (book[1] - start[1]) * share**2 - 12 * math.sin(share * math.pi)
        signs.ring_path(context, x, y, 0.55 - 0.35 * share)
    context.fill()
    _plate(context)


def _padlock(context, x, y, size):
    for shade, weight in ((INK, 0.2), (PAPER, 0.1)):
        colour(context, shade)
        frame(context, x, y - size * 0.45, size * 0.56, size * 1.1, size * 0.28, size * weight)
    shape(
        context, corners(x - size / 2, y - size * 0.42, size, size * 0.85), (90, size / 9), ground="#d6ac4e"
    )
    signs.ring_path(context, x, y - size * 0.06, size * 0.11)
    context.fill()
    line(context, size * 0.1, (x, y), (x, y + size * 0.22))


def rising_box(context):
    """A box goes up the shaft; a padlock joins its ring to the chain."""
    _bricks(context, *PLATE, (50, 2.6))
    shape(context, corners(30, 14, 66, 132), (90, 3.2), weight=0.4)
    shape(context, [(36, 96), (44, 88), (90, 88), (84, 96)], (0, 2))
    shape(context, [(84, 96), (90, 88), (90, 122), (84, 132)], (60, 0.9), (-30, 1.3))
    shape(context, corners(36, 96, 48, 36), (0, 1.5))
    shape(context, corners(40, 100, 40, 28), (90, 2.2))
    shape(context, corners(49, 110, 22, 9), ground="#d6ac4e")
    for x, y in corners(43, 103, 34, 22):
        ring(context, x, y, 0.6, 1)
    _chain(context, 63, 14, 60, 8)
    ring(context, 63, 84, 8, 2.4)
    _padlock(context, 63, 71, 16)
    for x in (41, 85):
        drawings.arrow(context, x, 56, 0, -13)
    _plate(context)


def text_page(context, seed, initial=True):
    chance = random.Random(seed)
    colour(context, INK, 0.72)
    if initial:
        drawings.print_lines(context, 38, 24, 74, 42, 5.2, chance)
    drawings.print_lines(context, 15, 44.8 if initial else 24, 97, 146, 5.2, chance)
    if initial:
        colour(context, "#8e2a1e")
        frame(context, 24.5, 30, 18, 19, 0.3, 0.9)
        signs.glyph(context, "❦", 24.5, 30, 13)
    colour(context, INK)
    line(context, 0.3, (15, 15), (112, 15))
    signs.glyph(context, "❖", 63, 155, 4)
