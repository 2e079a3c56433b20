"""The attic's steel trunk: its left half is riveted shut, and its right half has a lid and a lock."""

import random

from kit import materials as m, shapes as s
from props import ironwork

WIDTH, DEPTH, HEIGHT = 1.0, 0.42, 0.33
RIM = 0.035
LID = (-0.045, WIDTH / 2)
TRAY = HEIGHT - 0.13
LOCK_X, CATCH_X = 0.055, 0.4


def metal_box(angle=0, **where):
    """The middle of its front's foot is the origin. `angle` lifts the lid."""
    lid = s.group(_top(LID), _lid_fittings())
    s.rotate(lid, (-angle, 0, 0), about=(0, DEPTH, HEIGHT - RIM))
    fixed = (-WIDTH / 2, LID[0] - 0.006)
    seam = [(fixed[0] + 0.04, 0, 0.04), (fixed[1] - 0.04, 0, 0.04)]
    seam += [(x, 0, DEPTH - 0.04) for x, _, _ in seam[::-1]] + seam[:1]
    rivets = s.group(ironwork.rivets(seam, 0.075, 0.008), at=(0, 0, HEIGHT), turn=s.FLAT)
    return s.group(_body(), _packing(), _lock(), _top(fixed), rivets, lid, **where)


def _paint():
    return m.painted_steel("#6e3229", 0.47, 1.1, "#342d2b", 0.38)


def _iron():
    return m.iron(0.4, 1.6)


def _body():
    half, top = WIDTH / 2 - 0.006, HEIGHT - RIM
    shell = s.span((-half, half), (0.006, DEPTH - 0.006), (0.015, top), _paint(), bevel=0.008)
    inside = m.painted_steel("#6f7570", 0.4, 1.5)
    s.cut(shell, s.span((LID[0] + 0.015, half - 0.012), (0.018, DEPTH - 0.018), (TRAY, 1), inside))
    corners = [(-half - 0.004, -half + 0.045), (half - 0.045, half + 0.004)]
    bead = [(x - 0.25, 0.006, z + 0.16) for x, z in s.rounded(0.33, 0.15, 0.025)]
    return [
        shell,
        [ironwork.strap(x, (0, top - 0.004), _iron(), 0.05, 0.05, 0.06, 0.007) for x in corners],
        ironwork.strap((corners[0][1], corners[1][0]), (0.01, 0.05), _iron(), 0.006, 0.005, 0.09, 0.007),
        s.tube(bead, 0.004, _paint(), closed=True),
        s.outline(s.rounded(0.05, 0.05, 0.01), 0.012, _iron(), at=(CATCH_X, 0.004, top - 0.035)),
    ]


def _top(x):
    slab = s.span(x, (0, DEPTH), (HEIGHT - RIM + 0.002, HEIGHT), _paint(), bevel=0.011)
    hollow = ((x[0] + 0.012, x[1] - 0.012), (0.012, DEPTH - 0.012), (0, HEIGHT - 0.012))
    return s.cut(slab, s.span(*hollow, m.painted_steel("#8d928a", 0.4, 1.5)))


def _lid_fittings():
    middle, brass = sum(LID) / 2, m.brass(0.35, 0.4, 2)
    grip = s.smooth(
        [(-0.075, 0.01, 0.006), (-0.08, -0.06, 0.012), (0.08, -0.06, 0.012), (0.075, 0.01, 0.006)]
    )
    bands = [
        s.group(
            ironwork.strap((x - 0.02, x + 0.02), (0, DEPTH), _iron(), 0, 0.004, 0.09, 0.007),
            s.box((0.04, RIM, 0.005), _iron(), at=(x, RIM / 2 - 0.003, -0.001)),
            at=(0, 0, HEIGHT),
            turn=s.FLAT,
        )
        for x in (LOCK_X, CATCH_X)
    ]
    handle = s.group(
        s.tube(grip, 0.008, brass),
        [s.box((0.034, 0.04, 0.022), brass, 0.008, at=(x, 0.008, 0.004)) for x in (-0.075, 0.075)],
        at=(middle, DEPTH * 0.55, HEIGHT),
    )
    return [bands, handle]


def _lock():
    keyhole = s.arc(0.013, -55, 235, (0, 0.014)) + [(-0.011, -0.032), (0.011, -0.032)]
    shield = [(-0.07, 0.055), (-0.07, -0.03), (-0.035, -0.068), (0, -0.085), (0.035, -0.068), (0.07, -0.03)]
    brass = m.brass(0.38, 0.3, 2)
    return s.group(
        s.outline(shield + [(0.07, 0.055)], 0.012, brass, [keyhole], 0.003),
        s.box((0.04, 0.002, 0.075), m.plain("#030303", 1), at=(0, -0.001, 0)),
        s.torus(0.043, 0.003, brass, axis="y", at=(0, -0.005, -0.003)),
        [s.rivet(0.006, brass, at=(x, -0.006, z)) for x, z in ((-0.054, 0.04), (0.054, 0.04), (0, -0.066))],
        at=(LOCK_X, 0.002, HEIGHT - RIM - 0.062),
    )


def _packing():
    """Dark felt and a few straws, against which paper stands out."""
    chance = random.Random(5)

    def straw():
        x, y = chance.uniform(LID[0] + 0.08, LID[1] - 0.08), chance.uniform(0.1, DEPTH - 0.07)
        bends = [
            (x + chance.uniform(-0.06, 0.06), y + chance.uniform(-0.05, 0.05), TRAY + 0.012) for _ in "abc"
        ]
        return s.tube(s.smooth(bends, 2), 0.0012, m.plain("#8d7442"), 5)

    felt = s.span((LID[0], LID[1] - 0.015), (0.015, DEPTH - 0.015), (TRAY, TRAY + 0.008), m.cloth("#2c3038"))
    return [felt, [straw() for _ in range(22)]]
