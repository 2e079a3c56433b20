"""The room and the light that the close-ups of wall A share."""

from mathutils import Vector

from kit import lights
from props import exit_door
from sets import wall_a

RAKING, SHEEN = (0.62, -0.62, 0.6), (0.3, -1, 0.16)


def key_light(place, reach, strength=1.0, side=-1):
    """A raking lamp `reach` metres off, for relief, and a small one near the eye for a sheen on metal."""
    raking, near_the_eye = (Vector(place) + Vector((side * x, y, z)) * reach for x, y, z in (RAKING, SHEEN))
    lights.area(raking, place, 9.5 * strength * reach**2, 0.45 * reach, lights.SOFT, spread=130)
    lights.area(near_the_eye, place, 1.1 * strength * reach**2, 0.3 * reach, lights.WHITE)


def room_for_close_up(angle=0):
    """The room with its door open by `angle`, open to a cold sky: fewer lamps leave cleaner shadows."""
    wall_a.room(omit="^BC", hung=(), daylight=0)
    lights.sky(lights.COLD, strength=0.3)
    exit_door.leaf(angle)
