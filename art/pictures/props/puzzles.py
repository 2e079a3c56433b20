"""The remote control and the tube box. Both are laid out in the units of their close-ups."""

import math

from kit import materials as m
from kit import shapes as s
from props import household, signs, tools

# Metres to a unit of the close-up.
REMOTE_UNIT = 0.0007
BOX_UNIT = 0.001


def _spot(x, y, proud=0):
    """A point of the remote's face, which is the plane y = 0."""
    return (x * REMOTE_UNIT, -proud * REMOTE_UNIT, -y * REMOTE_UNIT)


def _pad(x, y, width, height, radius, depth, material, proud=0, bevel=0.8):
    shape = s.rounded(width * REMOTE_UNIT, height * REMOTE_UNIT, radius * REMOTE_UNIT)
    return s.outline(shape, depth * REMOTE_UNIT, material, bevel=bevel * REMOTE_UNIT, at=_spot(x, y, proud))


def _case(face):
    shell = _pad(0, 0, *signs.REMOTE, 14, 36, m.painted_steel("#2b3136", 0.3, 4, "#8b8d8c"), -19, 5)
    plate = _pad(0, 0, 238, 114, 10, 2, m.painted_steel("#46525a", 0.22, 4, "#9a9c98", 0.5), -1)
    screws = [s.screw(0.0021, m.steel(), slot=x + y, at=_spot(x, y)) for x in (-112, 112) for y in (-50, 50)]
    mast = [
        (0, 0),
        (0.005, 0),
        (0.005, 0.004),
        (0.0024, 0.005),
        (0.0024, 0.011),
        (0.0016, 0.011),
        (0.0016, 0.017),
    ]
    aerial = s.lathe(mast, m.steel(0.2), at=_spot(face * signs.AERIAL, -62, -18))
    tip = s.sphere(0.0034, m.steel(0.2), at=_spot(face * signs.AERIAL, -87, -18))
    return shell, plate, [screws, aerial, tip]


def _switch(x, y, is_set, colour=signs.KNOB_COLOUR, mark=signs.SET_COLOUR):
    plastic = m.plastic(colour)
    ribs = [_pad(x, y + signs.KNOB_TRAVEL + rib, 16, 2, 0.9, 2.4, plastic, 4) for rib in (-5, 0, 5)]
    knob = s.group(_pad(x, y + signs.KNOB_TRAVEL, 21, 20, 3, 8, plastic, bevel=1.4), ribs)
    return [
        _pad(x, y, signs.SLOT[0] + 4, signs.SLOT[1] + 4, 5, 1.2, m.steel()),
        _pad(x, y, *signs.SLOT, 3, 1.6, m.plain(signs.SLOT_COLOUR, 0.9)),
        _pad(x, y + signs.KNOB_TRAVEL, 17, 16, 3, 2, m.plain(mark)),
        s.move(knob, _spot(0, -2 * signs.KNOB_TRAVEL * is_set)),
    ]


def _lamp(place, dark, bright, lit):
    lens = m.emission(bright, 2.2) if lit else m.plastic(dark, 0.12)
    return [
        s.torus(0.0052, 0.001, m.steel(), axis="y", at=_spot(*place)),
        s.rivet(0.0048, lens, at=_spot(*place)),
    ]


def _remote_print(context):
    context.translate(*(side / 2 for side in signs.REMOTE))
    signs.colour(context, "#d9d4c2", 0.75)
    signs.pen(context, 0.7)
    for column in signs.COLUMNS:
        signs.rounded_path(context, column, 0, 37, 107, 6)
    context.stroke()
    signs.line(context, 1, (60, -48), (60, 48))
    signs.line(context, 1.5, (88, -11), (88, -6))
    context.arc(88, -5.5, 4.4, -0.9, math.pi + 0.9)
    context.stroke()


def remote(switches=(), power=False, lamp=None):
    """`switches` lists those that are set, from 1; `lamp` is None, "standby" or "power"."""
    places = [(x, y) for x in signs.COLUMNS for y in signs.ROWS]
    size = [side * REMOTE_UNIT for side in signs.REMOTE]
    return s.group(
        _case(1),
        s.decal(*size, _remote_print, signs.REMOTE, at=_spot(0, 0, 0.1)),
        [_switch(x, y, number in switches) for number, (x, y) in enumerate(places, 1)],
        _switch(*signs.POWER, power, "#b9352a", "#8fd694"),
        _lamp(signs.LAMPS[0], "#4a1512", "#ff3018", lamp == "standby"),
        _lamp(signs.LAMPS[1], "#14351d", "#40ff60", lamp == "power"),
    )


def remote_back(opened=False, battery=False):
    """The remote turned over, with the hatch of its battery."""
    shell, plate, fittings = _case(-1)
    for part in (shell, plate):
        s.cut(part, _pad(0, 18, 100, 46, 3, 60, m.plastic("#1b1d20", 0.6)))
    coil = [_spot(-49 + i * 0.18, 18 + 8 * math.cos(i / 2), -15 + 8 * math.sin(i / 2)) for i in range(60)]
    contacts = [s.tube(coil, 0.0005, m.steel(), 6), _pad(46, 18, 5, 18, 1, 22, m.brass(), -16)]
    outline = s.group(
        _pad(0, 18, 56, 20, 2, 1, m.plain("#77797a"), -30), _pad(30, 18, 4, 8, 1, 1, m.plain("#77797a"), -30)
    )
    paint = m.painted_steel("#333c42", 0.3, 4, "#9a9c98")
    grips = [_pad(0, y, 30, 1.8, 0.8, 2, m.steel(), 3) for y in (35, 39, 43)]
    sign = [
        _pad(0, 14, 30, 13, 2, 0.4, m.plain("#d9d4c2"), 3),
        _pad(17, 14, 3, 6, 1, 0.4, m.plain("#d9d4c2"), 3),
    ]
    hatch = s.group(_pad(0, 19, 110, 58, 5, 3, paint, 1.5), grips, sign)
    s.rotate(hatch, (-150 * opened, 0, 0), about=_spot(0, -11, 3))
    hinge = s.cylinder(0.0018, 0.06, m.steel(), axis="x", at=_spot(0, -11, 2))
    vents = [
        _pad(side * 86, y, 34, 2.6, 1.2, 0.4, m.plain("#0e0f10"))
        for side in (-1, 1)
        for y in range(-28, 29, 8)
    ]
    cell = battery and s.place(household.battery(), _spot(2, 18, -14), scale=1.03)
    return s.group(shell, plate, fittings, contacts, outline, hatch, hinge, vents, cell)


# The tube box's lid, from the middle of its face, in metres with z up.
HOLE_PITCH = 0.0345
MIDDLE_HOLE = (-0.0265, 0)
LEVER_REST, LEVER_PULLED = (0.067, 0.007), (0.071, -0.0226)
BOX = (0.2, 0.05, 0.13)
LID = 0.014


def hole(number):
    """The (x, z) of a hole, numbered row by row from the upper left."""
    row, column = divmod(number - 1, 3)
    return MIDDLE_HOLE[0] + (column - 1) * HOLE_PITCH, MIDDLE_HOLE[1] - (row - 1) * HOLE_PITCH


def lever():
    x, z = LEVER_REST
    stem = s.cylinder(0.003, 0.012, m.steel(), axis="y", at=(x, -0.004, z))
    return s.group(stem, s.sphere(0.0115, m.plastic("#a82a20", 0.18), at=(x, -0.012, z)))


def seated_tube(number, hole_number):
    x, z = hole(hole_number)
    return s.place(tools.tube(number, 0.012), (x, 0.002, z), scale=0.95)


def _lid():
    width, _, height = BOX
    brass, dark = m.brass(0.38, 0.35), m.plain("#090706", 1)
    board = s.box((width, LID, height), m.dark_wood(2.5), 0.003, at=(0, LID / 2 + 0.001, 0))
    holes = [hole(number) for number in range(1, 10)]
    s.cut(board, [s.cylinder(0.0128, 0.02, dark, axis="y", at=(x, 0, z)) for x, z in holes])
    face = s.rounded(0.112, 0.112, 0.005, MIDDLE_HOLE)
    slant = (0, -7.7, 0)
    return [
        board,
        s.outline(face, 0.002, brass, [s.circle(0.0128, centre) for centre in holes]),
        [s.torus(0.0134, 0.0009, brass, axis="y", at=(x, -0.001, z)) for x, z in holes],
        s.outline(s.rounded(0.028, 0.082, 0.012), 0.002, brass, at=(0.0685, 0, -0.004), turn=slant),
        s.outline(s.rounded(0.008, 0.052, 0.004), 0.0024, dark, at=(0.0685, 0, -0.004), turn=slant),
        [
            s.screw(0.0028, m.steel(), 9000 * x, at=(x, -0.001, z))
            for x, z in ((0.064, 0.03), (0.073, -0.038))
        ],
        [s.rivet(0.0024, brass, at=(x * 0.092, 0.001, z * 0.057)) for x in (-1, 1) for z in (-1, 1)],
    ]


def tube_box(opened=False, with_lever=True):
    """The face with the holes is the plane y = 0; the lid is hinged along its top edge."""
    width, depth, height = BOX
    deep = depth - LID
    case = s.box((width, deep, height), m.dark_wood(2.5), 0.003, at=(0, LID + deep / 2 + 0.0016, 0))
    s.cut(
        case,
        s.box(
            (width - 0.016, deep, height - 0.016), m.cloth("#24504f", 3), at=(0, LID + deep / 2 - 0.008, 0)
        ),
    )
    corners = [
        s.box((0.016, deep * 0.8, 0.016), m.brass(), 0.002, at=(x * 0.0928, depth - deep * 0.36, z * 0.0578))
        for x in (-1, 1)
        for z in (-1, 1)
    ]
    catch = s.box((0.022, 0.018, 0.003), m.brass(), at=(0, LID + 0.01, -height / 2))
    lid = s.group(_lid(), with_lever and lever())
    s.rotate(lid, (-88 * opened, 0, 0), about=(0, LID, height / 2))
    brush = opened and s.place(tools.brush(), (-0.008, 0.02, 0.008), (20, -8, 0), 0.85)
    return s.group(case, corners, catch, lid, brush)
