"""The exit door in its frame, with the drop bar and the chain that hold it. It stands on the origin."""

import math
import random

from mathutils import Matrix, Vector

from kit import materials as m, shapes as s, stage
from props import tools
from props.push_padlock import SHACKLE_DEPTH, SHACKLE_TOP, push_padlock

HALF_WIDTH, HEIGHT = 0.475, 2.05
POST_WIDTH, POST_FACE, JAMB_BACK = 0.185, -0.055, 0.08
OPENING = (-HALF_WIDTH - POST_WIDTH + 0.02, HALF_WIDTH + POST_WIDTH - 0.02, 0, HEIGHT + 0.1)
BOARD_FACE, LEDGE_FACE = -0.025, -0.05
HINGE = Vector((-HALF_WIDTH, 0.02, 0))
AJAR = 25

BAR_PIVOT = Vector((0.615, -0.068, 0.42))
BAR_HOLE = 0.172  # from the middle of the bar
# Fallen off its keeper, the bar swings past plumb and its stiff bolt holds it there, askew, its free end
# out over the wall, where it cannot be taken for a part of the post.
HANGING = 104
KEEPER_X = 0.345
BOLT_HEAD = 0.0105  # from its axis to a corner, as in the spanner's ring
PUSH_PADLOCK_EYE = Vector((KEEPER_X, -0.096, 0.392))
DOOR_RING = Vector((0.385, -0.075, 1.0))
POST_RING = Vector((0.565, -0.08, 1.0))


def _timber():
    return m.wood("#3f2413", "#8c5f3a", 1.5, rough=0.5, wear=0.3)


def _forged():
    return m.surface(
        "grit",
        m.linear("#232326"),
        m.linear("#5d5d62"),
        (0.25, 0.25),
        rough=0.42,
        metal=0.65,
        under=m.linear("#6a4228"),
        wear=0.45,
        edge=-0.2,
        bump=0.0006,
    )


def swung(place, angle):
    """Where a place on the shut door is when the door stands open by `angle`."""
    return HINGE + Matrix.Rotation(math.radians(angle), 3, "Z") @ (place - HINGE)


def _ring(place, face):
    """An eye for the chain on a screwed plate."""
    screws = [
        s.screw(0.005, m.steel(0.45, 0.5), x * 4000 + z * 900, at=(x, -0.005, z))
        for x in (-0.019, 0.019)
        for z in (-0.03, 0.03)
    ]
    return s.group(
        s.outline(s.rounded(0.06, 0.085, 0.01), 0.005, _forged(), at=(0, -0.0025, 0)),
        s.torus(0.017, 0.0045, _forged(), axis="x", at=(0, -0.017, 0.004)),
        screws,
        at=(place.x, face, place.z),
    )


def _strap(z):
    """A hinge strap that ends in a spear head."""
    edge = [(0, 0.032), (0.42, 0.016), (0.45, 0.036), (0.55, 0)]
    return s.group(
        s.outline(edge + [(x, -half) for x, half in edge[-2::-1]], 0.006, _forged()),
        [s.rivet(0.009, _forged(), at=(x, -0.003, 0)) for x in (0.05, 0.19, 0.33, 0.47)],
        at=(0.012 - HALF_WIDTH, LEDGE_FACE - 0.003, z),
    )


def _handle():
    grip = s.smooth([(0, 0, 0.06), (0, -0.05, 0.07), (0, -0.05, -0.05), (0, 0, -0.065)])
    return s.group(
        s.outline(s.rounded(0.055, 0.21, 0.027), 0.004, m.brass(0.4, 0.45)),
        s.tube(grip, 0.009, m.brass()),
        [s.screw(0.006, m.brass(), z * 700, at=(0, -0.002, z)) for z in (-0.088, 0.088)],
        at=(0.385, BOARD_FACE - 0.002, 1.3),
    )


def _keeper():
    """A channel, open below, that takes the bar's end; the padlock hangs from its eye."""
    section = [
        (0, 0.075),
        (0.005, 0.075),
        (0.005, 0.034),
        (0.033, 0.034),
        (0.033, -0.036),
        (0.028, -0.036),
        (0.028, 0.029),
        (0, 0.029),
    ]
    return s.group(
        s.outline(section, 0.07, _forged(), bevel=0.0012, turn=(0, 0, -90)),
        [s.screw(0.0065, m.steel(0.45, 0.5), x * 2000, at=(x, -0.005, 0.056)) for x in (-0.019, 0.019)],
        s.torus(0.012, 0.0035, _forged(), axis="x", at=(0, -0.043, -0.021)),
        at=(KEEPER_X, LEDGE_FACE, BAR_PIVOT.z),
    )


def _ledge(z):
    nails = [
        s.rivet(0.007, _forged(), at=(-0.393 + index * 0.157, LEDGE_FACE, z + (-1) ** index * 0.058))
        for index in range(5)
    ]
    width = (0.008 - HALF_WIDTH, HALF_WIDTH - 0.008)
    return [
        s.span(width, (LEDGE_FACE, BOARD_FACE + 0.001), (z - 0.09, z + 0.09), _timber(), bevel=0.007),
        nails,
    ]


def _brace(low, high):
    corners = [(-0.44, low), (-0.25, low), (0.24, high), (0.05, high)]
    slope = math.degrees(math.atan2(high - low, 0.49))
    turned = [(Matrix.Rotation(math.radians(-slope), 2) @ Vector(corner))[:] for corner in corners]
    return s.outline(turned, 0.02, _timber(), bevel=0.004, at=(0, BOARD_FACE - 0.01, 0), turn=(0, -slope, 0))


def _scrapes(context):
    """The arcs that the bar's end has rubbed into the boards."""
    chance = random.Random(1)
    for _ in range(26):
        start = chance.uniform(2.1, 2.75)
        context.set_source_rgba(
            *chance.choice([(0.75, 0.58, 0.38), (0.08, 0.05, 0.03)]), chance.uniform(0.1, 0.4)
        )
        context.set_line_width(chance.uniform(0.1, 0.3))
        context.arc(100, 0, chance.uniform(80, 93), start, start + chance.uniform(0.1, 0.4))
        context.stroke()


def leaf(angle=0):
    """A ledged and braced door that opens outwards by `angle`, tagged "leaf"."""
    levels = (BAR_PIVOT.z, DOOR_RING.z, 1.72)
    boards = s.planks(2 * HALF_WIDTH - 0.008, HEIGHT - 0.03, _timber(), 0.157, 0.045, gap=0.005)
    door = s.group(
        s.place(boards, (0, BOARD_FACE, HEIGHT / 2 + 0.012)),
        [_ledge(z) for z in levels],
        [_brace(low + 0.09, high - 0.09) for low, high in zip(levels, levels[1:])],
        [_strap(z) for z in levels[::2]],
        _handle(),
        _keeper(),
        s.decal(
            0.24, 0.4, _scrapes, (60, 100), at=(BAR_PIVOT.x - 0.28, BOARD_FACE - 0.0003, BAR_PIVOT.z - 0.2)
        ),
        _ring(DOOR_RING, LEDGE_FACE),
    )
    return stage.tag(s.rotate(door, (0, 0, angle), about=HINGE), "leaf")


def frame():
    """Posts, lintel and sill, with the chain's eye and the bar's stud, tagged "door frame"."""
    timber, outer, depth = m.dark_wood(1.6, wear=0.25), HALF_WIDTH + POST_WIDTH, (POST_FACE, JAMB_BACK)
    posts = [
        s.span(x, depth, (0, HEIGHT), timber, bevel=0.008)
        for x in ((-outer, -HALF_WIDTH), (HALF_WIDTH, outer))
    ]
    pegs = [
        s.cylinder(0.012, 0.02, m.oak(), axis="y", at=(x, -0.058, HEIGHT + 0.08))
        for x in (-0.61, -0.53, 0.53, 0.61)
    ]
    stud = s.group(
        s.cylinder(0.036, 0.007, _forged(), axis="y", at=(0, -0.0035, 0)),
        s.cylinder(0.007, 0.02, m.steel(0.45, 0.4, 3), axis="y", at=(0, -0.012, 0)),
        s.cylinder(0.0045, 0.0204, m.plain("#0c0a09", 1), axis="y", at=(0, -0.012, 0)),
        at=(BAR_PIVOT.x, POST_FACE, BAR_PIVOT.z),
    )
    whole = s.group(
        posts,
        s.span(
            (-outer - 0.04, outer + 0.04), (-0.065, JAMB_BACK), (HEIGHT, HEIGHT + 0.16), timber, bevel=0.01
        ),
        s.span((-outer - 0.07, outer + 0.07), (-0.1, 0), (HEIGHT + 0.16, HEIGHT + 0.195), timber, bevel=0.01),
        s.span(
            (-outer - 0.004, outer + 0.004),
            (-0.07, JAMB_BACK + 0.02),
            (-0.1, 0.022),
            m.grey_wood(),
            bevel=0.01,
        ),
        [
            s.span(x, (JAMB_BACK, 0.215), (0, HEIGHT), m.grey_wood())
            for x in ((-outer - 0.1, 0.04 - outer), (outer - 0.04, outer + 0.1))
        ],
        pegs,
        stud,
        _ring(POST_RING, POST_FACE),
    )
    return stage.tag(whole, "door frame")


def _bar_bolt():
    """The bolt that keeps the bar on its stud: a tall hexagon head, chamfered, on a dark washer.

    Its corners lie as far from its axis as those of the spanner's ring, so that the ring and the jaw
    plainly fit it; bright against the dull bar, it reads as what holds the bar.
    """
    height, face = 0.0105, 0.0085
    chamfer_from = BOLT_HEAD * math.cos(math.pi / 6) * 0.8
    slope, rim = math.tan(math.radians(30)), 0.016
    cutter = s.lathe(
        [
            (chamfer_from - 0.002 / slope, height / 2 + 0.002),
            (rim, height / 2 + 0.002),
            (rim, height / 2 - (rim - chamfer_from) * slope),
            (chamfer_from - 0.002 / slope, height / 2 + 0.002),
        ],
        m.steel(0.22),
        axis="y",
        sides=48,
    )
    head = s.cut(
        s.cylinder(BOLT_HEAD, height, m.steel(0.22, 0.15, 3), axis="y", sides=6, bevel=0.0005), cutter
    )
    washer = s.cylinder(0.0165, 0.003, m.metal("#3b3c3f", 0.45, "#5c3a26", 0.3, 3), axis="y")
    return s.group(s.place(washer, (0, -0.007, 0)), s.place(head, (0, -face - height / 2, 0)))


def drop_bar(angle=0, bolted=True):
    """The iron bar on its stud: level at 0, plumb at 90, and come to rest at `HANGING`."""
    bar = s.group(s.place(tools.iron_bar(), (-BAR_HOLE, 0, 0)), turn=(0, -angle, 0))
    return s.group(bar, bolted and _bar_bolt(), at=BAR_PIVOT)


def bar_padlock(sway=0, **state):
    """The push-button padlock on the keeper's eye, swung aside by `sway` degrees."""
    lock = push_padlock(at=(0, -SHACKLE_DEPTH, -SHACKLE_TOP), **state)
    return s.group(lock, at=PUSH_PADLOCK_EYE, turn=(0, sway, 0))
