"""The hatch in the main room's ceiling, seen from below, and the ladder that leads to it."""

from kit import materials as m, shapes as s

WIDTH, LENGTH = 0.708, 0.75
TRIM = 0.07
LOCK = (0.06, 0.24)


def hatch(angle=0, locked=True):
    """Centred on the origin in the ceiling's plane. It lifts by `angle` on hinges along its +Y edge."""
    x, y = WIDTH / 2, LENGTH / 2
    timber, iron = m.dark_wood(1.5), m.iron(0.35, 2)
    trim = [
        (
            s.span(sorted((side * x, side * (x + TRIM))), (-y - TRIM, y + TRIM), (-0.03, 0.14), timber),
            s.span((-x, x), sorted((side * y, side * (y + TRIM))), (-0.03, 0.14), timber),
        )
        for side in (-1, 1)
    ]
    straps = [
        s.group(
            s.outline(s.rounded(0.36, 0.045, 0.02), 0.008, iron),
            [s.rivet(0.009, iron, at=(along, -0.004, 0)) for along in (-0.13, 0, 0.13)],
            at=(side * 0.24, 0, 0.18 - y),
            turn=(0, 90, 0),
        )
        for side in (-1, 1)
    ]
    leaf = s.group(
        s.planks(
            WIDTH - 0.012, LENGTH - 0.012, m.teal(0.4, 1.5), board=0.14, depth=0.03, upright=False, gap=0.005
        ),
        straps,
        s.place(_lock(locked), (LOCK[0], 0, LOCK[1])),
        turn=(90, 0, 0),
    )
    return s.group(trim, s.rotate(leaf, (-angle, 0, 0), about=(0, y, 0.03)))


def ladder(height, width=0.46):
    """It stands against the plane y = 0, held off by brackets."""
    wood, iron = m.oak(1.2, wear=0.35), m.iron()
    rails = [
        s.box((0.04, 0.07, height), wood, 0.008, at=(x, -0.2, height / 2)) for x in (-width / 2, width / 2)
    ]
    rungs = [
        s.cylinder(0.018, width + 0.05, wood, axis="x", at=(0, -0.2, 0.3 * step))
        for step in range(1, int(height / 0.3))
    ]
    brackets = [
        s.box((0.008, 0.22, 0.04), iron, at=(side * (width / 2 + 0.024), -0.11, height * share))
        for side in (-1, 1)
        for share in (0.25, 0.62, 0.9)
    ]
    return s.group(rails, rungs, brackets)


def _lock(locked):
    """A turn-button: locked, its tongue lies across the gap to the trim."""
    brass = m.brass(scale=2)
    tongue = s.group(
        s.outline(s.rounded(0.19, 0.045, 0.02, (0.065, 0)), 0.01, brass, at=(0, -0.038, 0)),
        s.cylinder(0.03, 0.06, brass, axis="y", at=(0, -0.04, 0)),
        turn=(0, -90 if locked else 180, 0),
    )
    return s.group(s.outline(s.rounded(0.13, 0.13, 0.015), 0.012, m.iron(0.3, 2)), tongue)
