"""The chain hoist at the head of the shaft: a winch over a chute in the back wall, and its lever.

The origin is in the wall's face, on the chain's line and level with the lever's pivot.
"""

from mathutils import Vector

from kit import materials as m, shapes as s, stage
from props import brickwork, ironwork, ringed_box
from sets import niche

OPENING = (-0.4, 0.4, -0.42, 0.42)
DEPTH = 0.3
WINCH_FOOT, COPING = 0.407, -0.369
CHAIN_Y = 0.135
RING_TOP = Vector((0, CHAIN_Y, 0.336))
LINK = 0.0832
PITCH = LINK * 0.66  # from one link to the next
BARE_END = RING_TOP.z + 0.04 - 8 * PITCH
LEVER_X = 0.51


def hoist(lowered=False, winch=True):
    return s.group(_chute(), winch and _winch(), _lever(lowered))


def chain(end):
    """Links from the height `end` up into the winch, tagged "load"."""
    path = [(0, CHAIN_Y, end + links * PITCH) for links in (0, round((0.75 - end) / PITCH))]
    return stage.tag(s.chain(path, LINK, niche.chain_steel()), "load")


def hoisted_box(**state):
    """The box on the end of the raised chain, tagged "load"."""
    load = s.group(ringed_box.ringed_box(**state), ringed_box.padlock(), at=RING_TOP)
    return stage.tag(s.group(load, chain(RING_TOP.z + 0.04)), "load")


def _chute():
    left, right = OPENING[:2]
    z, steel = (-1.2, 0.7), ironwork.black()
    edges = [sorted((side * 0.385, side * 0.435)) for side in (-1, 1)]
    return s.group(
        brickwork.wall((left, right), z, at=(0, DEPTH, 0)),
        brickwork.wall((0, DEPTH), z, at=(left, 0, 0), turn=(0, 0, 90)),
        brickwork.wall((-DEPTH, 0), z, at=(right, 0, 0), turn=(0, 0, -90)),
        [ironwork.strap(x, (COPING, WINCH_FOOT), steel, 0, 0.012, 0.09, 0.008) for x in edges],
        ironwork.plate((-0.44, 0.44), (COPING - 0.24, COPING), steel, 0, 0.03),
        ironwork.warning_band(0.8, 0.05, at=(0, -0.03, COPING - 0.066)),
    )


def _winch():
    paint = ironwork.painted("#7a3a2c", 0.36, 0.5)
    return s.group(
        ironwork.plate((-0.27, 0.29), (WINCH_FOOT, 0.86), paint, -0.08, 0.02, 0.075),
        [s.span(x, (-0.08, 0), (WINCH_FOOT, 0.86), paint) for x in ((-0.27, -0.25), (0.27, 0.29))],
        ironwork.strap((-0.5, 0.5), (WINCH_FOOT, 0.5), ironwork.black(), 0, 0.014),
        ironwork.wheel(0.16, m.brass(0.42, 0.55), width=0.03, at=(0.01, -0.125, 0.625)),
    )


def _lever(lowered):
    steel, cream = m.steel(0.35, 0.35), m.plain("#d8cfb4", 0.7)
    grip = s.smooth([(0, 0.22), (0.02, 0.22), (0.016, 0.25), (0.03, 0.34), (0.02, 0.372), (0, 0.372)], 2)
    arm = s.group(
        s.box((0.022, 0.032, 0.27), steel, at=(0, 0, 0.105)),
        s.cylinder(0.021, 0.02, m.brass(), at=(0, 0, 0.22)),
        s.lathe(grip, m.plastic("#96231a", 0.28)),
        turn=(158 if lowered else 22, 0, 0),
        at=(0, -0.055, 0),
    )
    cheeks = [s.cylinder(0.07, 0.012, m.brass(0.4, 0.5), axis="x", at=(x, -0.03, 0)) for x in (-0.021, 0.021)]
    return s.group(
        ironwork.plate((-0.065, 0.125), (-0.3, 0.3), ironwork.green(), 0, 0.016, 0.14, 0.008),
        cheeks,
        s.cylinder(0.014, 0.08, steel, axis="x", at=(0, -0.055, 0)),
        [s.text(mark, 0.06, cream, 0.002, at=(0.066, -0.016, z)) for mark, z in (("▲", 0.14), ("▼", -0.14))],
        arm,
        at=(LEVER_X, 0, 0),
    )
