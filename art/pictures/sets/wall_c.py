"""What hangs on wall C beside the elevator, and the hatch above its right corner, in that wall's frame."""

from mathutils import Vector

from kit import shapes as s
from props import bolted_picture as picture, ceiling_hatch, drain, fuse_box as fuses
from sets import main_room

PICTURE = Vector((-1.68, 0, 1.44))
RECESS = tuple(
    side + centre for side, centre in zip(picture.RECESS, (PICTURE.x, PICTURE.x, PICTURE.z, PICTURE.z))
)
FUSE_BOX = Vector((1.7, 0, 1.35))
FUSE_BOX_SCALE = 1.2
DRAIN = Vector((-1.82, -0.46, 0))
HATCH = Vector((1.769, -1.0, main_room.HEIGHT))
HATCH_HOLE = (
    *(HATCH.x + side * ceiling_hatch.WIDTH / 2 for side in (-1, 1)),
    *(HATCH.y + side * ceiling_hatch.LENGTH / 2 for side in (-1, 1)),
)
LADDER_X = -1.62  # in wall D's frame


def bolted_picture(**state):
    return s.place(picture.picture(**state), PICTURE)


def fuse_box(**state):
    """Its conduit runs up beside the lamp, into the beam."""
    rise = (main_room.BEAM[0] - FUSE_BOX.z) / FUSE_BOX_SCALE - fuses.HEIGHT / 2
    return s.group(fuses.fuse_box(**state), fuses.conduit(rise), at=FUSE_BOX, scale=FUSE_BOX_SCALE)


def corner_drain(pit=False):
    return s.group(s.place(drain.drain(pit), DRAIN), s.place(drain.outflow(), (DRAIN.x - 0.2, 0, 0)))


def ladder():
    return main_room.on_wall("D", "C", s.place(ceiling_hatch.ladder(main_room.HEIGHT), (LADDER_X, 0, 0)))
