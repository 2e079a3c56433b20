"""The shaft above the main room, in the frame of the upper landing: its sill at z = 0, its door at y = 0."""

from mathutils import Vector

from kit import materials as m, shapes as s
from props import brickwork, ironwork, items
from sets import cabin, elevator, hoist
from sets.elevator import RAIL_Y, SHAFT_BACK, SHAFT_FRONT

HOIST = Vector((-0.015, SHAFT_BACK, 1.33))
PANEL_X = 0.316  # to the right of the middle, for someone in the shaft
PANEL_SCREWS = (0.128, -0.128)
STOP_HOLE = Vector((-0.4, 0.2, 0.3))


def head(z, lowered=False, winch=True):
    """Three walls over a range of heights, with the hoist and the cabin's ropes.

    Without its winch the chute is open above, so that the chain is lit evenly.
    """
    left, right, low, high = hoist.OPENING
    top = high + HOIST.z if winch else z[1]
    chute = (left + HOIST.x, right + HOIST.x, low + HOIST.z, top)
    return s.group(elevator.back_wall(z, [chute]), sides(z), s.place(hoist.hoist(lowered, winch), HOIST))


def sides(z):
    steel = m.metal("#77736c", 0.4, "#2c241e", 0.5, 2)
    ropes = [
        s.rope([(side * x, RAIL_Y, level) for level in z], 0.012, steel)
        for side in (-1, 1)
        for x in (cabin.SHEAVE_X - cabin.SHEAVE, cabin.SHEAVE_X + cabin.SHEAVE)
    ]
    return s.group(elevator.side_walls(z), ropes)


def cabin_roof(z):
    return cabin.roof(at=(0, RAIL_Y, z))


def seen_from_within(*things):
    """Carries things that face -Y onto the inner face of the front wall."""
    return s.group(things, at=(0, SHAFT_FRONT, 0), turn=(0, 0, 180))


def panel_wall(x, z, level=0, holes=(), lamp=0, cover="shut"):
    """The front wall between the floors, facing -Y, with the service panel at the height `level`."""
    recess = (PANEL_X - 0.14, PANEL_X + 0.14, level - 0.21, level + 0.21)
    return s.group(
        brickwork.wall(x, z, [recess, *holes]),
        s.place(_panel(cover), (PANEL_X, 0, level)),
        ironwork.rust_runs(0.4, 0.6, [(0.16, 0), (0.5, 0), (0.87, 0)], at=(PANEL_X, -0.005, level - 0.55)),
        ironwork.conduit(-0.33, (z[0], level + 0.4)),
        ironwork.caged_lamp(lamp, at=(-0.33, 0, level + 0.5)),
    )


def panel_screw(**where):
    """A brass head whose slot is as wide as a coin is thick."""
    dome = [(0, 0), (0.039, 0), (0.039, 0.005), (0.036, 0.009), (0.024, 0.014), (0.012, 0.016), (0, 0.0165)]
    head = s.lathe(dome, m.brass(0.4, 0.4, 2), "y", 64)
    s.cut(head, s.box((0.09, 0.02, 0.0095), m.plain("#1a130b", 0.8), 0, at=(0, -0.0135, 0)))
    return s.group(s.place(head, turn=(0, -24, 0)), **where)


def stop_block():
    """The bracket in the upper doorway's corner, bored so that a bar can be run into the cabin's way."""
    x, y, z = STOP_HOLE
    edge = [(-0.26, -z), (0.2, -z), (0.2, 0.04), (0.02, 0.22), (-0.26, 0.22)]
    inner = [(-0.23, 0.04 - z), (0.17, 0.04 - z), (0.17, 0.028), (0.008, 0.19), (-0.23, 0.19)]
    paint = ironwork.painted("#8d6d3a", 0.38, 0.8)
    sleeve = [(0.066, 0), (0.066, 0.008), (0.052, 0.012), (0.047, 0.012), (0.044, 0.008), (0.044, 0)]
    return s.group(
        s.outline(edge, 0.08, paint, [s.circle(0.052)], 0.005, at=(0, 0.04, 0)),
        s.lathe(sleeve, m.iron(0.5, 2), "y"),
        s.lathe([(0.0442, 0), (0.0442, -0.08)], m.plain("#12100e", 0.95), "y"),
        s.lathe(sleeve, m.iron(0.5, 2), "y", at=(0, 0.08, 0), turn=(0, 0, 180)),
        s.cylinder(0.046, 0.002, m.plain("#030303", 1), axis="y", at=(0, 0.075, 0)),
        ironwork.rivets([(a, 0, b) for a, b in inner + inner[:1]], 0.08),
        ironwork.rust_runs(0.2, 0.22, [(0.45, 0), (0.55, 0), (0.3, 0)], at=(0, -0.0005, -0.165)),
        at=STOP_HOLE,
    )


def stop_bar():
    return items.item(27, STOP_HOLE + Vector((0, 0.025, -0.012)), (-62, 0, 90))


def lost_tip():
    return items.item(8, STOP_HOLE + Vector((-0.013, 0.022, -0.022)), (82, 0, -56), 0.2)


def _panel(cover):
    """`cover` is "shut", "off" (hanging by its chain) or None."""
    steel, inside = ironwork.black(), ironwork.painted("#a39c86", 0.4, 0.7)
    mouth, lining = s.rounded(0.215, 0.36, 0.012), s.rounded(0.3, 0.44, 0.012)
    lugs = [
        s.outline(s.rounded(0.06, 0.09, 0.028, (0, z * 1.14)), 0.008, steel, [s.circle(0.011, (0, z))])
        for z in PANEL_SCREWS
    ]
    corners = [(x, -0.012, z) for x, z in s.rounded(0.305, 0.46, 0.001)[::7]]
    hook = s.smooth([(0, 0.1, 0.066), (0, 0.035, 0.062), (0, 0.03, 0.082)])
    return s.group(
        s.outline(s.rounded(0.345, 0.5, 0.016), 0.024, steel, [mouth], 0.004),
        ironwork.rivets(corners + corners[:1], 0.11, 0.008),
        s.outline(lining, 0.1, inside, [mouth], at=(0, 0.063, 0)),
        s.box((0.3, 0.01, 0.44), inside, at=(0, 0.095, 0)),
        s.tube(hook, 0.003, m.brass()),
        lugs,
        cover == "shut" and s.place(_cover(), (0, -0.016, 0)),
        cover == "off" and _hanging_cover(),
    )


def _cover():
    paint = ironwork.painted("#72828a", 0.36, 0.6)
    holes = [s.circle(0.013, (0, z)) for z in PANEL_SCREWS]
    return s.group(
        s.outline(s.rounded(0.25, 0.405, 0.018), 0.007, paint, holes),
        s.tube([(x, -0.003, z) for x, z in s.rounded(0.222, 0.377, 0.012)], 0.003, paint, closed=True),
        [s.torus(0.02, 0.004, m.steel(0.45, 0.5), axis="y", at=(0, -0.002, z)) for z in PANEL_SCREWS],
        [s.box((0.15, 0.018, 0.005), paint, at=(0, -0.007, z), turn=(45, 0, 0)) for z in (-0.04, 0, 0.04)],
        [
            s.box((0.146, 0.002, 0.008), m.plain("#0a0a0a", 1), at=(0, -0.003, z))
            for z in (-0.05, -0.01, 0.03)
        ],
    )


def _hanging_cover():
    tether = s.chain([(0.15, -0.02, 0.115), (0.16, -0.035, 0.02)], 0.022, m.steel(0.4, 0.4))
    return s.group(tether, s.place(_cover(), (0.215, -0.036, -0.125), (0, -13, 0)))
