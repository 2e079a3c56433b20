"""The elevator as it is seen from the main room: the landing door, the cabin and the foot of the shaft.

It is built in the frame of the wall that holds the door: the plaster at y = 0, the shaft towards +Y.
"""

from kit import lights, materials as m, shapes as s, stage
from props import brickwork, ironwork
from sets import cabin, niche

HALF_DOOR, DOOR_HEIGHT = 0.66, 2.22
OPENING = (-HALF_DOOR - 0.04, HALF_DOOR + 0.04, 0, DOOR_HEIGHT + 0.04)
HALF_WINDOW, WINDOW = 0.53, (1.16, 2.07)
HALF_SHAFT, SHAFT_FRONT, SHAFT_BACK = 1.0, 0.3, 1.8
PIT_FLOOR = -0.7
NICHE = (-0.02, SHAFT_BACK, 1.05)
DARK_HOLE = (-0.22, 0.74, PIT_FLOOR - 0.1, 0)
RAIL_Y = 0.95


def elevator(cabin_here=True, raised=False, chain=False, angle=0):
    """Everything in and behind a wall that has the hole OPENING. `angle` opens the door into the room."""
    return s.group(landing(angle), parked_cabin() if cabin_here else shaft_foot(raised, chain))


def landing(angle=0):
    return s.group(door_frame(), door(angle))


def parked_cabin():
    sides = ((-cabin.HALF_WIDTH, -cabin.DOORWAY), (cabin.DOORWAY, cabin.HALF_WIDTH))
    skin = [ironwork.plate(x, (-0.1, cabin.HEIGHT), ironwork.green(), -0.022) for x in sides]
    return s.group(
        cabin.cabin(), s.group(skin, turn=(0, 0, 180)), at=(0, SHAFT_FRONT + 0.05, 0), turn=(0, 0, 180)
    )


def shaft_foot(raised=False, chain=False, lit=True):
    """The lowest three metres of the empty shaft, with the niche and the dark hole."""
    left, right, low, high = niche.OPENING
    opening = (left + NICHE[0], right + NICHE[0], low + NICHE[2], high + NICHE[2])
    z = (PIT_FLOOR, 3.4)
    return s.group(
        back_wall(z, [opening, DARK_HOLE]),
        side_walls(z),
        s.place(niche.niche(raised, chain), NICHE),
        _dark_hole(),
        _pit(),
        lit and lights.area((-0.45, 0.55, 2.9), (0.1, SHAFT_BACK, 0.9), 32, 0.5, (0.8, 0.88, 1.0)),
    )


def back_wall(z, holes=()):
    x = (-HALF_SHAFT, HALF_SHAFT)
    return s.group(brickwork.wall(x, z, holes), ironwork.conduit(-0.74, z), at=(0, SHAFT_BACK, 0))


def side_walls(z):
    """The walls that carry the cabin's guide rails."""
    half = (SHAFT_BACK - SHAFT_FRONT) / 2
    return [
        s.group(
            brickwork.wall((-half, half), z),
            _rail(side * (SHAFT_FRONT + half - RAIL_Y), z),
            at=(side * HALF_SHAFT, SHAFT_FRONT + half, 0),
            turn=(0, 0, -90 * side),
        )
        for side in (-1, 1)
    ]


def door_frame():
    """The casing in the room, the steel lining through the wall, and the sill."""
    steel, brass, outer = ironwork.black(), m.brass(0.36, 0.4), HALF_DOOR + 0.13
    head, through = (DOOR_HEIGHT, DOOR_HEIGHT + 0.14), (0, SHAFT_FRONT)
    posts = [sorted((side * HALF_DOOR, side * outer)) for side in (-1, 1)]
    return s.group(
        [ironwork.strap(x, (0, DOOR_HEIGHT), steel, 0, 0.055, 0.15, 0.013) for x in posts],
        ironwork.strap((-outer, outer), head, steel, 0, 0.06, 0.15, 0.013),
        s.span((-outer - 0.03, outer + 0.03), (-0.085, 0), (head[1], head[1] + 0.03), steel),
        [s.span(x, through, (0, DOOR_HEIGHT), steel) for x in posts],
        s.span((-outer, outer), through, head, steel),
        s.span((-outer, outer), (-0.07, SHAFT_FRONT), (-0.12, 0.004), m.iron(0.45)),
        [s.span((-HALF_DOOR, HALF_DOOR), (y, y + 0.02), (0, 0.009), brass) for y in (-0.06, 0.1, 0.18, 0.26)],
        s.outline(s.rounded(0.42, 0.16, 0.08), 0.02, brass, at=(0, -0.01, 2.52)),
        s.text("▲ ▼", 0.13, m.plain("#17120c"), 0.004, at=(0, -0.02, 2.52)),
    )


def door(angle=0):
    """A steel leaf with a large window, hinged on the right and tagged "landing door"."""
    half, height = HALF_DOOR - 0.004, DOOR_HEIGHT - 0.016
    window = s.rounded(2 * HALF_WINDOW, WINDOW[1] - WINDOW[0], 0.07, (0, sum(WINDOW) / 2))
    hinges = [
        s.cylinder(0.017, 0.07, m.brass(0.4, 0.5), at=(half, -0.05, z + step))
        for z in (0.3, 1.1, 1.92)
        for step in (-0.036, 0.036)
    ]
    leaf = s.group(
        s.outline(
            s.rounded(2 * half, height, 0.004, (0, height / 2 + 0.012)), 0.04, ironwork.green(), [window]
        ),
        stage.shadowless(s.mesh([(x, 0, z) for x, z in window], [range(len(window))], m.pane(sheen=0.018))),
        [s.group(_door_face(window, side), turn=(0, 0, 90 - 90 * side)) for side in (-1, 1)],
        at=(0, -0.015, 0),
    )
    hinge = (HALF_DOOR, -0.05, 0)
    return stage.tag(s.rotate(s.group(leaf, hinges), (0, 0, angle), about=hinge), "landing door")


def _door_face(window, side):
    brass, face = m.brass(0.32, 0.35), -0.02
    edge = [(x, face, z) for x, z in ((-0.61, 0.26), (-0.61, 2.16), (0.61, 2.16), (0.61, 0.26))]
    grip = s.smooth([(0, 0, 0.13), (0, -0.07, 0.13), (0, -0.07, -0.13), (0, 0, -0.13)])
    handle = s.group(
        s.outline(s.rounded(0.075, 0.36, 0.035), 0.008, brass),
        s.tube(grip, 0.013, brass),
        at=(-0.535 * side, face, 0.93),
    )
    return [
        s.tube([(x, face, z) for x, z in window], 0.016, brass, closed=True),
        ironwork.rivets(edge, 0.12, material=m.brass(0.45, 0.6)),
        [
            ironwork.plate(x, (0.3, 1.04), ironwork.painted("#3b5448"), face, 0.014)
            for x in ((-0.46, -0.02), (0.02, 0.46))
        ],
        ironwork.plate((-0.63, 0.63), (0.03, 0.21), m.brass(0.45, 0.6, 0.6), face, 0.004, 0.2, 0.008),
        handle,
    ]


def _rail(x, z):
    steel = m.metal("#8b8d8e", 0.35, "#3a2c22", 0.55, 0.5)
    levels = [index * 0.9 + 0.35 for index in range(-12, 12) if z[0] < index * 0.9 + 0.35 < z[1]]
    return s.group(
        s.span((x - 0.05, x + 0.05), (-0.028, -0.016), z, ironwork.black()),
        s.span((x - 0.009, x + 0.009), (-0.085, -0.02), z, steel),
        [
            ironwork.plate((x - 0.13, x + 0.13), (at, at + 0.11), ironwork.black(), 0, 0.016, 0.3)
            for at in levels
        ],
    )


def _dark_hole():
    """The mouth of a low culvert under a rusty lintel."""
    left, right, _, top = DARK_HOLE
    z, reach = (PIT_FLOOR, top), 1.6
    return s.group(
        ironwork.girder((left - 0.12, right + 0.12), (top - 0.02, top + 0.11), 0.004, 0.03),
        brickwork.wall((0, reach), z, at=(left, 0, 0), turn=(0, 0, 90)),
        brickwork.wall((-reach, 0), z, at=(right, 0, 0), turn=(0, 0, -90)),
        s.span((left, right), (0.01, reach), (top, top + 0.02), m.plain("#0b0b0a", 1)),
        s.span((left, right), (reach, reach + 0.02), z, m.plain("#030303", 1)),
        at=(0, SHAFT_BACK, 0),
    )


def _pit():
    coil = [(x, y, index * 0.0026) for index, (x, y) in enumerate(s.arc(0.08, 0, 2880, steps=128))]
    return s.group(
        s.span((-1.1, 1.1), (0, SHAFT_BACK + 1.7), (PIT_FLOOR - 0.1, PIT_FLOOR), m.concrete("#45443f")),
        s.tube(coil, 0.012, m.rust(), 8, at=(-0.56, 1.5, PIT_FLOOR)),
        s.cylinder(0.11, 0.03, ironwork.black(), at=(-0.56, 1.5, PIT_FLOOR + 0.35)),
    )
