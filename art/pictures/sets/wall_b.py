"""What stands along wall B, in that wall's frame."""

import math

from mathutils import Vector

from kit import shapes as s
from props import cabinet, items, knife_and_pad, paintings, vice, workbench

CABINET = Vector((-0.98, -0.05, 0))
PAD = CABINET + Vector((0.03, -0.215, cabinet.HEIGHT))
PAD_TURN = 12
PAINTING = Vector((0, 0, 1.77))
BENCH = Vector((0.86, -0.05, 0))
VICE = Vector((0.845, -0.515, workbench.HEIGHT))
VICE_SCALE = 1.15
NEWSPAPER_X = 0.66


def cabinet_and_knife(pulled=0, with_dial=True, turned=0, complete=False, lean=0):
    pad = s.group(
        knife_and_pad.pad(turned, complete), knife_and_pad.knife(lean), at=PAD, turn=(0, 0, PAD_TURN)
    )
    return s.group(s.place(cabinet.cabinet(pulled, with_dial), CABINET), pad)


def painting():
    return s.place(paintings.night_painting(), PAINTING)


def bench_and_vice(**vice_state):
    return s.group(
        s.place(workbench.workbench(), BENCH), s.place(vice.vice(**vice_state), VICE, scale=VICE_SCALE)
    )


def newspaper(recline):
    """It leans back by `recline` degrees, its top towards the wall."""
    off_wall = 0.045 + 0.1 * math.sin(math.radians(recline))
    return items.item(4, (NEWSPAPER_X, -off_wall, workbench.HEIGHT), (-recline, 0, 0), 0.26, resting=True)
