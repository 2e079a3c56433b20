"""The niche in the shaft's back wall, with its shutter and the gearbox that raises it.

The origin is in the wall's face, in the middle of the niche's floor. A pit is sunk into that floor.
"""

import math
import random

from mathutils import Vector

from kit import materials as m, shapes as s, stage
from props import brickwork, ironwork, items, ringed_box, signs, tools

HALF_WIDTH, DEPTH, HEIGHT = 0.4, 0.52, 0.7
OPENING = (-HALF_WIDTH, HALF_WIDTH, -0.07, HEIGHT)
SHUTTER_HEIGHT, SHUTTER_TRAVEL = 0.75, 0.63
SOCKET = Vector((0.632, -0.12, 0.4))
SHELF = 0.49  # the top of the gearbox
PIT = Vector((0, 0.23, 0))
PLATE_SCALE = 1.4
BOLTS = [PIT + Vector((x * 0.161, y * 0.14, 0)) for y in (1, -1) for x in (-1, 1)]
CHAIN_END = PIT + Vector((0, 0.052, 0.018))


def niche(raised=False, chain=False):
    """The shutter is tagged "shutter", and the guides that overlap it "guides"."""
    lift = (0, 0, SHUTTER_TRAVEL * raised)
    return s.group(
        _recess(),
        _floor(),
        stage.tag(s.move(shutter(), lift), "shutter"),
        stage.tag(_guides(), "guides"),
        _gearbox(),
        chain and s.chain([CHAIN_END + Vector((0, 0, z)) for z in (0.012, 0.9)], 0.055, chain_steel()),
    )


def chain_steel():
    return m.metal("#c4c5c4", 0.5, "#6e4d38", 0.35, 2)


def shutter():
    paint, x = ironwork.painted("#72828a", 0.33, 0.7), (-HALF_WIDTH - 0.03, HALF_WIDTH + 0.03)
    pitch = (SHUTTER_HEIGHT - 0.07) / 11
    slats = [
        s.span(x, (-0.034, -0.012), (z, z + pitch - 0.002), paint, bevel=0.009)
        for z in (0.07 + index * pitch for index in range(11))
    ]
    ends = [[(side * 0.375, -0.034, z) for z in (0.07 + pitch / 2, 0.75 - pitch / 2)] for side in (-1, 1)]
    return s.group(
        slats,
        s.span(x, (-0.02, -0.01), (0, SHUTTER_HEIGHT), m.plain("#0d0c0b", 1)),
        [ironwork.rivets(path, pitch, 0.007) for path in ends],
        s.span(x, (-0.038, -0.01), (0, 0.07), ironwork.black()),
        ironwork.warning_band(0.8, 0.05, at=(0, -0.038, 0.035)),
        s.text(
            "▲",
            0.16,
            m.streaked("mottle", "#cfc8b0", "#cfc8b0", "#68757b", 0.55),
            0.002,
            at=(0, -0.034, 0.41),
        ),
    )


def crank(size=1.3):
    """The handle on its socket, tagged "crank"."""
    return stage.tag(s.group(tools.crank(), at=SOCKET, turn=(0, 78, 0), scale=size), "crank")


def tube():
    """The round tube, standing on the gearbox."""
    return items.item(12, (0.722, -0.06, SHELF + 0.002), (80, 0, 25), 0.13, resting=True)


def plate():
    return items.item(40, PIT, (-90, 0, 0), 0.28 * PLATE_SCALE, resting=True, with_page=False)


def bolt(index):
    """A round head with a hexagon socket."""
    steel = m.steel(0.32, 0.3, 2)
    head = s.cylinder(0.019, 0.016, steel, bevel=0.003, at=(0, 0, 0.01))
    s.cut(head, s.cylinder(0.0115, 0.024, m.iron(), sides=6, bevel=0, at=(0, 0, 0.019)))
    at = BOLTS[index] + Vector((0, 0, 0.012))
    return s.group(s.cylinder(0.025, 0.005, m.brass(0.4, 0.5)), head, at=at, turn=(0, 0, index * 23))


def boxed(box=True, padlock=False):
    """The box in the pit, with its ring just under the chain's end."""
    things = box and ringed_box.ringed_box(), padlock and ringed_box.padlock()
    return s.group(things, at=CHAIN_END - Vector((0, 0, 0.022)), scale=0.54)


def book():
    return items.item(30, PIT + Vector((0, -0.01, 0.017)), s.FLAT, 0.22, resting=True)


def _recess():
    z = (0, HEIGHT + 0.3)
    return s.group(
        brickwork.wall((-HALF_WIDTH, HALF_WIDTH), z, at=(0, DEPTH, 0)),
        brickwork.wall((0, DEPTH), z, at=(-HALF_WIDTH, 0, 0), turn=(0, 0, 90)),
        brickwork.wall((-DEPTH, 0), z, at=(HALF_WIDTH, 0, 0), turn=(0, 0, -90)),
        ironwork.strap((-0.46, 0.46), (HEIGHT - 0.01, HEIGHT + 0.07), ironwork.black(), 0.012, 0.018),
    )


def _floor():
    """A stone slab around the pit, whose steel rim is drilled for the plate's bolts."""
    stone = m.streaked("grit", "#7d7a72", "#7d7a72", "#55574a", 0.45, 0.5, 0.45, 0.8, 0.002)
    mouth = s.rounded(0.335, 0.23, 0.012, PIT.xy)
    slab = s.rounded(0.94, DEPTH + 0.1, 0.006, (0, DEPTH / 2 - 0.03))
    drilled = [s.circle(0.009, place.xy, 16) for place in BOLTS]
    rim = s.rounded(0.386, 0.344, 0.016, PIT.xy)
    lining = s.rounded(0.36, 0.25, 0.012, PIT.xy)
    return s.group(
        s.outline(slab, 0.07, stone, [lining, *drilled], 0.006, at=(0, 0, -0.037), turn=s.FLAT),
        s.outline(rim, 0.008, ironwork.black(), [mouth, *drilled], at=(0, 0, -0.004), turn=s.FLAT),
        s.outline(rim, 0.4, ironwork.painted("#5d4a3c", 0.65), [mouth], at=(0, 0, -0.21), turn=s.FLAT),
        s.decal(0.94, 0.62, _cracks, at=(0, DEPTH / 2 - 0.03, -0.0018), turn=s.FLAT),
        _crumbs(),
        s.span((-0.43, 0.43), (-0.05, 0.008), (-0.01, -0.0005), m.iron(0.45, 2)),
        s.box((0.4, 0.36, 0.01), stone, at=PIT + Vector((0, 0, -0.37))),
    )


def _cracks(context):
    chance = random.Random(8)
    for x, y, heading in ((30, 49, 2.5), (70, 18, -0.3), (70, 48, 0.5), (30, 20, 3.4), (47, 52, 1.9)):
        for step in range(26):
            heading += chance.gauss(0, 0.12)
            bend = heading + chance.gauss(0, 0.5)
            start, (x, y) = (x, y), (x + math.cos(bend), y + math.sin(bend))
            signs.colour(context, "#15130f", 0.85)
            signs.line(context, 0.3 - step * 0.009, start, (x, y))


def _crumbs():
    """Brick and mortar that have fallen beside the pit."""
    chance = random.Random(5)
    return [
        s.sphere(
            0.002 + 0.011 * chance.random() ** 4,
            brickwork.clay() if index % 3 else brickwork.mortar(),
            0.7,
            6,
            at=((-1) ** index * chance.triangular(0.25, 0.39, 0.37), chance.uniform(0.03, DEPTH), 0),
            turn=[chance.uniform(0, 90) for _ in range(3)],
        )
        for index in range(110)
    ]


def _guides():
    top = SHUTTER_HEIGHT + SHUTTER_TRAVEL
    sides = [sorted((side * 0.405, side * 0.46)) for side in (-1, 1)]
    return s.group(
        [ironwork.strap(x, (0, top), ironwork.black(), -0.04, 0.01, 0.09, 0.008) for x in sides],
        [s.box((0.02, 0.04, top), ironwork.black(), at=(x, -0.02, top / 2)) for x in (-0.45, 0.45)],
    )


def _gearbox():
    paint, brass = ironwork.painted("#7a3a2c", 0.36, 0.5), m.brass(0.36, 0.45, 2)
    top = SHELF - SOCKET.z
    case = [(0.135, top), (-0.125, top), *s.arc(0.13, 180, 360, (0.005, -0.04), 20)]
    boss = [(0.075, 0), (0.075, 0.008), (0.066, 0.014), (0.04, 0.014), (0.036, 0.024), (0.027, 0.024)]
    sweep = s.arc(0.098, -20, -150, steps=20)
    cream = m.plain("#d8cfb4", 0.7)
    return s.group(
        s.outline(case, 0.095, paint, bevel=0.008, at=(0, 0.07, 0)),
        ironwork.plate((-0.16, 0.175), (-0.22, top - 0.004), ironwork.black(), 0.12, step=0.14),
        s.lathe([*boss, (0.027, 0.004), (0, 0.004)], brass, "y", at=(0, 0.024, 0)),
        s.cylinder(0.027, 0.002, m.plain("#0c0a08", 1), axis="y", at=(0, 0.018, 0)),
        s.box((0.023, 0.05, 0.023), m.steel(0.3, 0.2, 3), at=(0, 0.005, 0), turn=(0, 33, 0)),
        [s.screw(0.0065, m.steel(), x * 999, at=(x, 0.01, z)) for x, z in s.circle(0.054, sides=6)],
        [
            s.bolt(0.009, m.iron(), at=(x, 0.022, z))
            for x, z in ((-0.1, 0.064), (0.11, 0.064), (0.005, -0.143))
        ],
        s.tube([(x, 0.023, z) for x, z in sweep], 0.0035, cream, 6),
        s.outline(s.circle(0.015, sides=3, start=120), 0.003, cream, at=(sweep[-1][0], 0.022, sweep[-1][1])),
        s.cylinder(0.014, 0.07, m.steel(0.35, 0.5), axis="x", at=(-0.15, 0.085, 0)),
        at=SOCKET,
    )
