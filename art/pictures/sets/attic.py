"""The upper floor's shell: a timber attic with gables at A and C, low walls at B and D, and one window.

It stands on the main room and uses the same frames: the faced wall's boards at y = 0, the room towards -Y.
"""

import math
import random

from kit import lights, materials as m, shapes as s
from props import attic_window
from sets.main_room import HALF, WALLS, WIDTH, on_wall, runs

EAVES = 1.95
PITCH = 38
RIDGE = EAVES + HALF * math.tan(math.radians(PITCH))
SLOPE = HALF / math.cos(math.radians(PITCH))
WINDOW = (0.28, 1.6, 0.48, 1.96)  # left, right, bottom and top on wall A
BOARD = 0.19
POSTS = {"A": (-0.86, 0.2, 1.68), "B": (-1.45, -0.7, 0.43, 1.4), "C": (-0.98, 0.98), "D": (-0.4, 0.9)}
DUSK = (0.5, 0.68, 1.0)
KEY = (0.88, 0.92, 1.0)  # for the lamp that picks out the subject of a close-up


def room(facing, openings=None, omit="", daylight=1.0, floor_holes=()):
    """The empty, lit attic, with nothing yet beyond its window.

    `openings` maps a wall to its holes, each (left, right, bottom, top). `omit` names walls to leave out,
    and may hold "^" for the roof and "_" for the floor. `floor_holes` are (left, right, near y, far y) in
    wall D's frame.
    """
    for name in WALLS:
        if name not in omit:
            on_wall(name, facing, wall(name, (openings or {}).get(name, ())))
    if "^" not in omit:
        for name in "BD":
            on_wall(name, facing, roof())
    if "_" not in omit:
        on_wall("D", facing, _floor(floor_holes))
    if daylight:
        light(facing, daylight)


def light(facing, strength=1.0):
    """Blue dusk from the window, its bars thrown on wall B, and a pale fill from behind the viewer."""
    x, z = sum(WINDOW[:2]) / 2, sum(WINDOW[2:]) / 2
    glow = lights.area((x, -0.2, z), (x - 0.5, -3, z - 0.4), 80 * strength, (1.2, 1.35), DUSK)
    beam = lights.spot((x - 4.2, 8, z + 1.7), (x, 0, z), 11000 * strength, 14, 0.1, 0.09, (0.58, 0.74, 1))
    on_wall("A", facing, glow, beam)
    lights.area((-0.8, -2.7, 2.45), (-0.2, 0, 0.9), 46 * strength, 0.9, (0.72, 0.83, 1), spread=140)


def boards(scale=1):
    return m.wood("#4f4a45", "#aaa49a", scale, rough=0.8, wear=0.2)


def timber(scale=0.8):
    return m.wood("#30241b", "#82684e", scale, rough=0.7, wear=0.25)


def wall(name, openings=()):
    """Upright boards behind an open frame of posts, rails and braces."""
    gable = name in "AC"
    holes = [*openings, WINDOW] if name == "A" else list(openings)
    tie = 2.72 if gable else EAVES - 0.14
    sills = runs(-HALF, HALF, [hole[:2] for hole in holes if hole[2] < 0.1])
    return s.group(
        _boarding((-HALF, HALF), (0, RIDGE if gable else EAVES + 0.1), holes, boards(), name),
        [s.span(run, (-0.09, 0), (0, 0.11), timber(), bevel=0.008) for run in sills],
        s.span((-HALF, HALF), (-0.11, 0), (tie, tie + 0.16), timber(), bevel=0.012),
        s.span((-HALF, -HALF + 0.14), (-0.14, 0), (0, EAVES), timber(), bevel=0.012),
        [_post(x, tie) for x in POSTS[name]],
        not gable and [_brace(side, tie) for side in (-1, 1)],
        name == "A" and attic_window.window(*WINDOW),
    )


def _boarding(x, z, holes, wood, seed, nailed=(0.22, 1.05, 1.7)):
    """Upright boards with their faces at y = 0, sawn around holes and nailed at some heights."""
    chance = random.Random(seed)
    stops = sorted({*x, *(side for hole in holes for side in hole[:2])})
    nail = s.rivet(0.0055, m.plain("#241c18", 0.6))
    things = []
    for start, end in zip(stops, stops[1:]):
        count = max(1, round((end - start) / BOARD))
        width = (end - start) / count
        for run in runs(*z, [hole[2:] for hole in holes if hole[0] < (start + end) / 2 < hole[1]]):
            things.append(s.span((start, end), (0.022, 0.06), run, m.plain("#08080a", 1), bevel=0))
            for left in (start + index * width for index in range(count)):
                gap, face = chance.uniform(0.001, 0.004), chance.uniform(0, 0.003)
                things.append(s.span((left + gap, left + width - gap), (face, 0.025), run, wood, grain="z"))
                things += [
                    s.copy(nail, (left + width * share, face, level + chance.uniform(-0.012, 0.012)))
                    for level in nailed
                    for share in (0.2, 0.8)
                    if run[0] < level < run[1]
                ]
    s.remove(nail)
    return s.group(things)


def _post(x, top):
    pegs = [s.cylinder(0.011, 0.02, m.pine(), axis="y", at=(x, -0.085, z)) for z in (0.17, top - 0.07)]
    post = s.span((x - 0.055, x + 0.055), (-0.085, 0), (0.11, top), timber(), bevel=0.009)
    return [post, pegs]


def _brace(side, top):
    return s.box(
        (0.09, 0.07, 0.95),
        timber(),
        0.008,
        at=(side * (HALF - 0.4), -0.035, top - 0.28),
        turn=(0, -45 * side, 0),
    )


def roof():
    """One slope, rising from the low wall at y = 0: boards on rafters, and a purlin across them."""
    rafters = [
        s.span((x - 0.045, x + 0.045), (-0.13, 0), (-0.05, SLOPE), timber(), bevel=0.008)
        for x in ((index / 7 - 0.5) * (WIDTH - 0.12) for index in range(8))
    ]
    return s.group(
        s.planks(WIDTH, SLOPE + 0.1, boards(), 0.2, upright=False, gap=0.007, at=(0, 0, SLOPE / 2)),
        rafters,
        s.span((-HALF, HALF), (-0.26, -0.12), (1.25, 1.39), timber(), bevel=0.012),
        at=(0, 0, EAVES),
        turn=(90 - PITCH, 0, 0),
    )


def _floor(holes):
    wood = m.wood("#3b3129", "#928370", rough=0.55, wear=0.3)
    joists = (-3.9, -3.2, -2.5, -1.8, -1.1, -0.2)
    return s.place(_boarding((-HALF, HALF), (-WIDTH, 0), holes, wood, "floor", joists), turn=s.FLAT)
