"""The bench vice. The origin is on the bench, under the face of the fixed jaw; the screw points to -Y."""

import math

from kit import materials as m, shapes as s, stage
from props import items

JAW_TOP = 0.15
JAW_WIDTH = 0.115
CLOSED_GAP = 0.008
TRAVEL = 0.03
SCREW_LEVEL = 0.062
HUB = (0, -0.155, SCREW_LEVEL)
REST_ANGLE = 38  # of the bore through the hub, clockwise from upright
GRIP = (0, -CLOSED_GAP / 2, JAW_TOP + 0.012)


def vice(opening=0, turn=0, tip=False, handle=True):
    """`opening` runs from 0 to 1 and `turn` is the screw's, in degrees.

    `tip` puts the screwdriver's tip through the hub; `handle` clamps the light handle in the jaws.
    """
    screw = s.group(_hub(), tip and items.item(8, turn=(0, 90, 0)), at=HUB, turn=(0, REST_ANGLE - turn, 0))
    sliding = s.group(_jaw(-1), _slide(), at=(0, -CLOSED_GAP, 0))
    return s.group(
        _body(),
        _jaw(1),
        s.group(sliding, screw, at=(0, -TRAVEL * opening, 0)),
        handle and stage.tag(items.item(2, GRIP, (0, 90, 0), size=0.056), "light handle"),
    )


def _paint():
    return m.painted_steel("#264a6c", 0.55, 3, "#4c4640", 0.38)


def _cheek(profile, width, material, bevel):
    """A (y, z) profile, `width` thick across the vice."""
    return s.outline(profile, width, material, bevel=bevel, turn=(0, 0, 90))


def _jaw(side):
    """`side` is 1 for the fixed jaw and -1 for the one that slides."""
    back = s.smooth([(0.02, 0.148), (0.05, 0.135), (0.075, 0.1), (0.08, 0.035)], 2)
    throat = s.smooth([(0.032, 0.035), (0.036, 0.1), (0.024, 0.118), (0.01, 0.122)], 2)
    head = [(0.008, 0.122), (0.008, 0.149), (0.022, 0.148), (0.036, 0.139), (0.036, 0.128), (0.024, 0.12)]
    steel = m.steel(0.36, 0.35, 3)
    teeth = [
        s.box((0.0012, 0.0075, 0.0006), m.plain("#34363a"), 0, at=(step * 0.005, side * 0.0045, JAW_TOP))
        for step in range(-10, 11)
    ]
    return s.group(
        _cheek([(side * y, z) for y, z in back + throat], 0.068, _paint(), 0.005),
        _cheek([(side * y, z) for y, z in head], JAW_WIDTH, _paint(), 0.003),
        s.box((JAW_WIDTH + 0.002, 0.009, 0.027), steel, 0.001, at=(0, side * 0.0045, JAW_TOP - 0.0135)),
        teeth,
    )


def _body():
    paint, steel = _paint(), m.steel(0.4, 0.5, 3)
    feet = [(-0.045, 0.0), (-0.085, 0.04), (-0.085, 0.09), (-0.04, 0.15)]
    base = s.smooth(feet + [(-x, y) for x, y in reversed(feet)], closed=True)
    return s.group(
        s.outline(base, 0.016, paint, bevel=0.004, at=(0, 0, 0.008), turn=s.FLAT),
        s.span((-0.036, 0.036), (0.025, 0.14), (0.01, 0.098), paint, bevel=0.01),
        s.span((-0.028, 0.028), (0.078, 0.135), (0.09, 0.114), steel, bevel=0.002),
        [s.bolt(0.0105, steel, x * 400, at=(x, 0.065, 0.017), turn=s.FLAT) for x in (-0.062, 0.062)],
        s.group(
            s.outline(s.rounded(0.05, 0.026, 0.012), 0.002, m.brass(scale=4)),
            s.text("4½", 0.016, m.plain("#2a2014"), depth=0.0026),
            at=(-0.036, 0.105, 0.058),
            turn=(0, 0, -90),
        ),
    )


def _slide():
    steel = m.steel(0.3, 0.3, 3)
    thread = [(0.0095 + 0.0018 * math.cos(step * math.pi / 3), step * 0.0007) for step in range(60)]
    return s.group(
        s.span((-0.021, 0.021), (-0.04, 0.2), (0.04, 0.084), steel, bevel=0.002),
        s.cylinder(0.029, 0.024, _paint(), top=0.022, axis="y", at=(0, -0.085, SCREW_LEVEL)),
        s.cylinder(0.018, 0.004, m.brass(scale=3), axis="y", at=(0, -0.099, SCREW_LEVEL)),
        s.lathe(thread, steel, axis="y", at=(0, -0.096, SCREW_LEVEL)),
    )


def _hub():
    """The screw's head, with the bore from which the tommy bar is missing."""
    hub = s.cylinder(0.0185, 0.036, m.steel(0.33, 0.3, 4), axis="y", sides=48, bevel=0.005)
    return s.cut(hub, s.cylinder(0.0068, 0.06, m.plain("#100e0d", 0.7)))
