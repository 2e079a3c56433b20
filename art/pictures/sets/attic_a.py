"""What is on the attic's wall A and beyond its window, in that wall's frame."""

from mathutils import Vector

from kit import materials as m, shapes as s, stage
from props import carving, lumber, wall_box
from sets import attic, outside

BOX = Vector((-0.335, 0, 0.6))
BOX_SCALE = 1.7
BUILD = wall_box.Build(
    size=(0.49, 0.16, 0.41),
    strip=0.085,
    switch=(0.194, -0.049),
    lamp=(0.198, 0.037),
    controls=0.92,
    plate=(-0.118, -0.105),
    colour="#4c686e",
    wear=0.42,
)
CARVING = Vector((-1.35, 0, 1.57))
CARVING_SCALE = 1.25
SIGNS = "♞♜♜♞"


def furniture():
    return s.group(
        remote_box(),
        sleeping_reader(),
        lumber.crate((0.55, 0.4, 0.36), at=(-1.72, -0.34, 0), turn=(0, 0, 6)),
        lumber.cobweb(0.5, at=(0.255, -0.06, 2.72)),
    )


def sleeping_reader(**detail):
    return carving.carving(**detail, at=CARVING, scale=CARVING_SCALE)


def remote_box(**state):
    """It hangs from a dark rail, against which the hook that lies on it stands out."""
    rail = s.span(attic.POSTS["A"][:2], (-0.03, 0), (0.9, 1.19), m.wood("#17110d", "#3b2d22", rough=0.8))
    bolts = [s.bolt(0.014, m.iron(), x * 200, at=(x, -0.03, 1.08)) for x in (-0.72, 0.08)]
    box = wall_box.wall_box(wall_box.plate(SIGNS), BUILD, **state, at=BOX, scale=BOX_SCALE)
    return s.group(rail, bolts, box)


def window_hole():
    """Leaves a PNG clear behind the panes, for the game's snow to fall through."""
    left, right, bottom, top = attic.WINDOW
    x, z = (left - 1.5, right + 1.5), (bottom - 1, top + 1)
    return stage.shadowless(stage.hole(s.span(x, (0.3, 0.31), z, m.plain("#000000"))))


def beyond_the_window():
    """The firs from the height of the attic, with their own daylight."""
    return outside.outside(nearest=13, strength=0.3, at=(0, 1, -3.5), turn=(0, 0, 4))
