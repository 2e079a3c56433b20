"""The workbench of wall B. The origin is on the floor, under the middle of its back."""

import math
import random

from kit import materials as m, shapes as s

WIDTH, DEPTH, HEIGHT = 1.16, 0.58, 1.06
SHELF = 0.3


def workbench():
    top, frame = m.wood("#4c321c", "#a07c52", 1.5, 0.55, 0.35), m.oak()
    half = WIDTH / 2
    seams = [-DEPTH * share for share in (1, 0.72, 0.48, 0.22, 0.03)]
    legs = [(x, y) for x in (0.1 - half, half - 0.1) for y in (0.08 - DEPTH, -0.09)]
    return s.group(
        [s.span((-half, half), y, (HEIGHT - 0.06, HEIGHT), top, bevel=0.003) for y in zip(seams, seams[1:])],
        s.span((-half, half), (-0.03, -0.005), (HEIGHT - 0.12, HEIGHT + 0.05), frame),
        s.decal(WIDTH, DEPTH, _scars, (200, 100), 2000, at=(0, -DEPTH / 2, HEIGHT + 0.0002), turn=s.FLAT),
        [s.box((0.075, 0.075, HEIGHT - 0.06), frame, 0.006, at=(x, y, HEIGHT / 2 - 0.03)) for x, y in legs],
        [
            s.span((0.1 - half, half - 0.1), (y - 0.025, y + 0.005), z, frame)
            for _, y in legs[:2]
            for z in ((HEIGHT - 0.17, HEIGHT - 0.06), (SHELF - 0.08, SHELF - 0.02))
        ],
        [
            s.span((x - 0.015, x + 0.015), (0.08 - DEPTH, -0.09), (HEIGHT - 0.17, HEIGHT - 0.06), frame)
            for x, _ in legs[::2]
        ],
        [
            s.bolt(0.011, m.iron(), at=(x, y - 0.038, z))
            for x, y in legs[::2]
            for z in (HEIGHT - 0.115, SHELF - 0.05)
        ],
        s.planks(WIDTH - 0.16, DEPTH - 0.13, frame, board=0.14, at=(0, -DEPTH / 2, SHELF), turn=s.FLAT),
        _offcuts(),
        _shavings(),
    )


def _offcuts():
    pieces = ((0.62, -0.1, 0, 2), (0.5, -0.13, 1, -5), (0.36, -0.08, 2, 7))
    return [
        s.box((length, 0.16, 0.04), m.pine(), at=(x, -0.34, SHELF + 0.02 + 0.04 * level), turn=(0, 0, angle))
        for length, x, level, angle in pieces
    ]


def _shavings():
    chance, curls = random.Random(3), []
    for _ in range(9):
        radius, turns = chance.uniform(0.008, 0.014), chance.uniform(7, 13)
        rows = [
            [
                (edge + angle * 0.0014, radius * math.sin(angle), radius * (1 - math.cos(angle)))
                for edge in (0, 0.011)
            ]
            for angle in (turns * step / 40 for step in range(41))
        ]
        at = (chance.gauss(0.42, 0.05), chance.uniform(-0.5, -0.25), HEIGHT + 0.0005)
        curls.append(s.loft(rows, m.pine(3), closed=False, at=at, turn=(0, 0, chance.uniform(0, 180))))
    return curls


def _scars(context):
    """Saw cuts, dents and oil stains."""
    chance = random.Random(8)
    for _ in range(9):
        x, y = chance.gauss(105, 40), chance.uniform(40, 95)
        context.set_source_rgba(0.1, 0.06, 0.03, 0.025)
        for _ in range(14):
            context.arc(x + chance.gauss(0, 1.5), y + chance.gauss(0, 1), chance.uniform(0.5, 4), 0, math.tau)
            context.fill()
    for _ in range(260):
        angle, length = chance.gauss(1.2, 0.9), chance.expovariate(0.3)
        context.set_source_rgba(*chance.choice(((0.12, 0.07, 0.03, 0.5), (0.85, 0.72, 0.52, 0.4))))
        context.set_line_width(chance.uniform(0.06, 0.22))
        context.move_to(chance.gauss(100, 50), 100 - abs(chance.gauss(0, 42)))
        context.rel_line_to(length * math.cos(angle), length * math.sin(angle))
        context.stroke()
