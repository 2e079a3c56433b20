"""The attic's wall D, and the hatch in the floor before it."""

from mathutils import Vector

from kit import lights, materials as m, shapes as s
from kit.camera import Camera
from kit.view import view
from props import ceiling_hatch, lumber
from sets import attic, elevator
from views.main_room.ladder import HATCH

HOLE = (
    *(HATCH.x + side * (ceiling_hatch.LENGTH / 2 + 0.02) for side in (-1, 1)),
    *(HATCH.y + side * (ceiling_hatch.WIDTH / 2 + 0.02) for side in (-1, 1)),
)


def _room(angle, rattled=False, **options):
    attic.room("D", {"C": [elevator.OPENING]}, floor_holes=[HOLE], **options)
    ceiling_hatch.hinged_left(angle, locked=not angle, rattled=rattled, at=HATCH - Vector((0, 0, 0.048)))
    if angle:
        _room_below()


def _room_below():
    """The head of the ladder, in light warmer than the attic's."""
    s.span((-2.6, 0), (0, 0.1), (-3, -0.06), m.plaster())
    s.place(ceiling_hatch.ladder(2.6), (HATCH.x, -0.03, -2.66))
    lights.point(HATCH + Vector((0.35, -0.35, -0.75)), 22, 0.12, (1, 0.72, 0.42))


@view
def ue_d(angle=0):
    _room(angle)
    Camera.facing(HATCH, (250, 249), 98, 3.0, (1.1, 1.55))
    attic.on_wall("C", "D", elevator.landing())
    for x, lean in ((-0.12, 0.5), (0.03, 2.5)):
        lumber.ski(at=(x, -0.32, 0), turn=(-10, lean, 0))
    lumber.crate((0.7, 0.45, 0.42), at=(0.72, -0.4, 0), turn=(0, 0, -4))
    lumber.cobweb(0.45, at=(-0.345, -0.06, 1.81))
    lights.spot((1.2, -1.9, 1.7), HATCH + Vector((0, 0.3, 0.3)), 210, 48, 1, 0.12, attic.DUSK)


ue_d.picture("scene/ue_d.jpg")
ue_d.overlay("scene/ue_d1.jpg", (166.5, 163.5, 135.5, 110.5), angle=103)
ue_d.hotspots(hatch=(160, 200, 160, 90))


@view
def ue_d_door(angle=0, rattled=False):
    _room(angle, rattled, omit="B^", daylight=0.65)
    Camera.orbiting(HATCH, 3, 0, 52, lens=55, centre=(241, 158))
    lights.spot(HATCH + Vector((0.7, -0.7, 1.5)), HATCH, 85, 65, 1, 0.15, (0.7, 0.82, 1))


OPEN_HATCH = (64.5, 0, 299.5, 242)
ue_d_door.picture("scene/ue_d_door.jpg")
ue_d_door.overlay("scene/ue_d_door2.jpg", (134, 84, 214.5, 154.5), fade=3, rattled=True)
ue_d_door.overlay("scene/ue_d_door4.jpg", (33, 55, 334.5, 195.5), within=OPEN_HATCH, angle=16)
ue_d_door.overlay("scene/ue_d_door3.jpg", OPEN_HATCH, angle=98)
ue_d_door.hotspots(hatch=(110, 70, 260, 180))
