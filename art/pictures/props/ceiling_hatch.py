"""The hatch between the main room and the attic, its latch, and the ladder that leads to it."""

from kit import materials as m, shapes as s, stage
from props import slotted_screw

WIDTH, LENGTH = 0.708, 0.75
TRIM = 0.085
THICKNESS = 0.06
# From the hatch's middle, with the hinges at -X. The screw passes through the latch into the trim.
PIVOT = (0.292, -0.19, -0.034)
SCREW_REACH, SCREW_RADIUS = 0.118, 0.026
UNLOCKED = 98


def hatch(angle=0, locked=True, **state):
    """The same as `hinged_left`, turned for wall C's frame: the hinges run along its +Y edge."""
    return s.group(hinged_left(angle, locked, **state), turn=(0, 0, -90))


def hinged_left(angle=0, locked=True, screwed=True, rattled=False, **where):
    """Centred on the origin in the ceiling's plane. It lifts by `angle`; its latch is tagged "latch"."""
    latch = s.group(_latch(), locked and screwed and _screw(), turn=(0, 0 if locked else UNLOCKED, 0))
    fittings = s.group(_latch_plate(), stage.tag(latch, "latch"), at=PIVOT, turn=(90, 0, 0))
    core = s.box((LENGTH - 0.016, WIDTH - 0.016, 0.03), m.paint("#2c5559", 0.4), at=(0, 0, THICKNESS / 2))
    leaf = s.group(core, _underside(), _upper_side(), fittings)
    s.rotate(leaf, (0, -angle, 0), about=(-LENGTH / 2, 0, THICKNESS))
    if rattled:
        s.move(s.rotate(leaf, (0, 0, 1.1)), (0.003, 0, 0.005))
    return s.group(_trim(), _keeper(), leaf, **where)


def ladder(height, width=0.46):
    """It stands against the plane y = 0, held off by brackets."""
    wood, iron = m.oak(1.2, wear=0.35), m.iron()
    levels = [0.3 * step for step in range(1, int(height / 0.3 + 0.6))]
    rails = [
        s.group(
            s.box((0.04, 0.07, height), wood, 0.008, at=(x, -0.2, height / 2)),
            s.box((0.048, 0.078, 0.09), iron, at=(x, -0.2, 0.045)),
            [s.rivet(0.007, iron, at=(x, -0.235, z)) for z in levels],
        )
        for x in (-width / 2, width / 2)
    ]
    half = width / 2 + 0.03
    turned = [(0, -half), (0.014, -half), (0.015, -half + 0.05), (0.02, -0.1), (0.02, 0.1)]
    turned += [(radius, -along) for radius, along in turned[2::-1]]
    worn = m.wood("#5a3a20", "#bd9463", 1.6, rough=0.35, wear=0.45)
    rungs = [s.lathe(turned, worn, axis="x", at=(0, -0.2, z)) for z in levels]
    brackets = [
        _bracket(side, at=(side * (width / 2 + 0.024), 0, height * share))
        for side in (-1, 1)
        for share in (0.25, 0.62, 0.9)
    ]
    return s.group(rails, rungs, brackets)


def _bracket(side, **where):
    iron = m.iron()
    return s.group(
        s.box((0.008, 0.22, 0.04), iron, at=(0, -0.11, 0)),
        s.box((0.07, 0.008, 0.09), iron, at=(side * 0.02, -0.004, 0)),
        [s.bolt(0.008, iron, z * 900, at=(side * 0.033, -0.008, z)) for z in (-0.026, 0.026)],
        s.bolt(0.009, iron, at=(side * 0.004, -0.2, 0), turn=(0, 0, side * 90)),
        **where,
    )


def _trim():
    x, y, z = LENGTH / 2, WIDTH / 2, (-0.03, THICKNESS + 0.004)
    timber = m.dark_wood(1.8, wear=0.3)
    return [
        (
            s.span(sorted((side * x, side * (x + TRIM))), (-y - TRIM, y + TRIM), z, timber),
            s.span((-x, x), sorted((side * y, side * (y + TRIM))), z, timber),
        )
        for side in (-1, 1)
    ]


def _boards(wear):
    paint = m.paint("#376569", wear, 1.5)
    return s.planks(LENGTH - 0.014, WIDTH - 0.014, paint, board=0.125, depth=THICKNESS / 2, gap=0.005)


def _underside():
    batten = m.paint("#376569", 0.48, 1.8)
    battens = [
        s.group(
            s.box((LENGTH - 0.06, 0.024, 0.07), batten),
            [
                s.screw(0.008, m.iron(0.3, 2), x * 700, at=(x, -0.012, 0))
                for x in (-0.31, -0.18, -0.06, 0.06, 0.18, 0.31)
            ],
            at=(0, 0, z),
        )
        for z in (-0.23, 0.298)
    ]
    return s.group(_boards(0.42), battens, turn=(90, 0, 0))


def _upper_side():
    iron = m.iron(0.35, 2)
    edge = [(0, 0.03), (0.4, 0.013), (0.44, 0.034), (0.52, 0)]
    strap = edge + [(x, -z) for x, z in edge[-2::-1]]
    hinges = [
        s.group(
            s.outline(strap, 0.012, iron),
            s.cylinder(0.012, 0.075, iron, at=(0, -0.004, 0)),
            [s.rivet(0.009, iron, at=(x, -0.006, 0)) for x in (0.06, 0.19, 0.31, 0.445)],
            at=(-LENGTH / 2, 0, z),
        )
        for z in (-0.22, 0.22)
    ]
    pull = s.group(
        s.outline(s.circle(0.055, sides=4), 0.01, iron),
        s.torus(0.013, 0.006, iron, at=(0, -0.008, 0)),
        s.torus(0.052, 0.008, m.brass(0.35, 0.4, 2), axis="y", at=(-0.048, -0.011, 0)),
        at=(0.285, 0, 0),
    )
    return s.group(_boards(0.56), hinges, pull, at=(0, 0, THICKNESS), turn=s.FLAT)


def _latch():
    """A turn-button, its back at y = 0: locked, its tongue lies across the gap to the trim."""
    brass = m.brass(0.36, 0.3, 2.5)
    tongue = s.arc(0.04, 70, 290) + [(0.065, -0.022)] + s.arc(0.036, -125, 125, (SCREW_REACH, 0), 20)
    tongue += [(0.065, 0.022)]
    boss = [(0.034, 0.008), (0.033, 0.014), (0.027, 0.017), (0.025, 0.024), (0.012, 0.03), (0, 0.031)]
    wing = s.smooth([(-0.05, 0), (-0.056, 0.036), (-0.02, 0.03), (0.02, 0.03), (0.056, 0.036), (0.05, 0)], 2)
    return [
        s.outline(tongue, 0.009, brass, [s.circle(0.012, (SCREW_REACH, 0))], 0.003, at=(0, -0.0045, 0)),
        s.torus(0.014, 0.002, brass, axis="y", at=(SCREW_REACH, -0.008, 0)),
        s.lathe(boss, m.brass(0.25, 0.4, 2.5), axis="y"),
        s.outline(wing, 0.017, m.brass(0.25, 0.15, 2.5), bevel=0.006, at=(0, -0.012, 0), turn=(90, 0, 0)),
    ]


def _screw():
    return slotted_screw.head(SCREW_RADIUS, at=(SCREW_REACH, -0.009, 0))


def _latch_plate():
    iron, rise = m.iron(0.4, 2.5), -PIVOT[2]
    corners = [(x, z) for x in (-0.048, 0.048) for z in (-0.05, 0.05)]
    return [
        s.outline(s.rounded(0.135, 0.138, 0.016), 0.014, iron, at=(0, rise - 0.004, 0)),
        [s.rivet(0.0085, m.iron(0.6, 2.5), at=(x, rise - 0.011, z)) for x, z in corners],
        s.cylinder(0.03, rise, iron, axis="y", at=(0, rise / 2, 0)),
    ]


def _keeper():
    """The plate on the trim that the screw goes into."""
    steel = m.metal("#8f9398", 0.42, "#54392a", 0.45, 2.5)
    return s.group(
        s.outline(s.rounded(0.058, 0.17, 0.012), 0.004, steel, [s.circle(0.011)]),
        s.cylinder(0.012, 0.001, m.plain("#050403", 1), axis="y", at=(0, 0.001, 0)),
        [s.rivet(0.0075, steel, at=(0, -0.002, z)) for z in (-0.065, 0.065)],
        at=(PIVOT[0] + SCREW_REACH, PIVOT[1], -0.032),
        turn=(90, 0, 0),
    )
