"""What is on the attic's wall A and beyond its window, in that wall's frame."""

from mathutils import Vector

from kit import materials as m, shapes as s, stage
from props import wall_box
from sets import attic, outside

BOX = Vector((-0.335, 0, 0.6))
BOX_SCALE = 1.7
BUILD = wall_box.Build(
    size=(0.49, 0.16, 0.41),
    strip=0.085,
    switch=(0.2, -0.05),
    lamp=(0.203, 0.045),
    controls=0.92,
    plate=(-0.118, -0.105),
    colour="#587a80",
)
SIGNS = "♞♜♜♞"


def furniture(**box_state):
    return s.group(remote_box(**box_state))


def remote_box(**state):
    return wall_box.wall_box(wall_box.plate(SIGNS), BUILD, **state, at=BOX, scale=BOX_SCALE)


def window_hole():
    """Leaves a PNG clear behind the panes, for the game's snow to fall through."""
    left, right, bottom, top = attic.WINDOW
    x, z = (left - 1.5, right + 1.5), (bottom - 1, top + 1)
    return stage.shadowless(stage.hole(s.span(x, (0.3, 0.31), z, m.plain("#000000"))))


def beyond_the_window():
    """The firs from the height of the attic, with their own daylight."""
    return outside.outside(nearest=13, strength=0.3, at=(0, 1, -4.2), turn=(0, 0, 4))
