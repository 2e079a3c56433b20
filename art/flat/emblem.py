"""The game's emblem: a house among firs, on an open book whose pages are drifts of snow."""

import random

from canvas import BRASS, FROST, GOLD, INK, IVORY, SEPIA, TEAL, WHITE, faded, radial, vertical


def fir(c, x, foot, height):
    with c.at(x, foot, height / 30):
        c.box(-0.9, -5, 1.8, 6).filled(INK)
        for top, reach in ((-17, 9), (-23.5, 7), (-30, 4.8)):
            hem = top + reach * 1.1 + 4
            c.polygon((0, top), (reach, hem), (reach / 2, hem + 1, -reach / 2, hem + 1, -reach, hem))
            c.filled(TEAL)
            c.polygon(
                (0, top - 0.4),
                (reach * 0.72, hem - 3.2),
                (reach * 0.2, hem - 4.4),
                (-reach * 0.15, hem - 2.4),
                (-reach * 0.45, hem - 3.6),
                (-reach * 0.88, hem - 1.6),
            )
            c.filled(vertical(top, hem, WHITE, FROST))


def house(c, x, foot, scale):
    """Thirty units wide at scale 1. Its lit door is a keyhole."""
    with c.at(x, foot, scale):
        c.box(6, -33, 4.4, 12).filled(SEPIA)
        c.box(5.2, -34.6, 6, 2.6, 1.3).filled(WHITE)
        c.polygon((-12, 2), (-12, -17), (0, -30), (12, -17), (12, 2))
        c.filled(vertical(-30, 0, INK, (0.30, 0.21, 0.14)), keep=True).stroked(BRASS, 0.5)
        c.circle(0, -10, 15).filled(radial(0, -10, 15, faded(GOLD, 0.55), faded(GOLD, 0.12), faded(GOLD, 0)))
        c.circle(0, -13.5, 3.7).filled(GOLD)
        c.polygon((-1.4, -12), (1.4, -12), (3.6, 1), (-3.6, 1)).filled(GOLD)
        c.line((-15, -14.6), (-10, -19, -5, -25, 0, -31), (5, -25, 10, -19, 15, -14.6))
        c.stroked(vertical(-32, -12, WHITE, WHITE, FROST), 3.8)


def open_book(c, x, y, reach, thickness):
    """Seen from its foot, with the top of the gutter at x, y."""

    def leaf(drop, length):
        return (0, drop * 0.55 + 4), (length * 0.2, drop - 11, length * 0.55, drop - 1, length, drop)

    for mirrored in (False, True):
        with c.at(x, y, mirrored=mirrored):
            c.line(*leaf(thickness + 2.5, reach + 5)).stroked(BRASS, 2.4)
            for step, colour in ((1, FROST), (0.66, IVORY), (0.33, IVORY), (0, WHITE)):
                length, drop = reach - 7 * (1 - step), thickness * step
                start, curve = leaf(drop, length)
                c.polygon(
                    start,
                    curve,
                    (
                        length * 0.55,
                        drop - 3 - 0.3 * thickness,
                        length * 0.2,
                        drop - 12 - 0.4 * thickness,
                        0,
                        start[1] - 1.2,
                    ),
                )
                c.filled(colour)
    c.bow(x, y + thickness * 0.55 + 4, 4.5, 10, 170).stroked(BRASS, 2.4)


def snowfall(c, left, top, width, height, count, seed):
    chance = random.Random(seed)
    for _ in range(count):
        c.circle(left + chance.random() * width, top + chance.random() * height, chance.uniform(0.35, 1.1))
        c.filled(faded(WHITE, chance.uniform(0.35, 0.9)))


def emblem(c):
    """About 130 units wide and 100 high, around the origin."""
    for x, foot, height in ((-47, 28, 30), (-33, 26, 46), (34, 26, 40), (47, 28, 27)):
        fir(c, x, foot, height)
    c.polygon((-30, 25), (-15, 19, 15, 19, 30, 25), (0, 33)).filled(FROST)
    house(c, 0, 20, 1.7)
    c.polygon((-32, 25), (-15, 18, 15, 18, 32, 25), (12, 25, 6, 28, 0, 33), (-6, 28, -12, 25, -32, 25))
    c.filled(vertical(18, 33, WHITE, FROST))
    open_book(c, 0, 30, 60, 9)
