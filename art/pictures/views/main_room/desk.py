"""Close-ups of wall D's desk: the whole of it, the code picture and the two drawers."""

from mathutils import Vector

from kit import lights
from kit.camera import Camera
from kit.view import view
from props import code_picture, desk, items
from sets import main_room, wall_d

DRAWER_TRAVEL = 0.255


def _desk(**state):
    main_room.room("D", daylight=0.6, hung=())
    wall_d.writing_desk(**state)
    wall_d.stove_on_hearth()


@view
def main_d_desk(handle=False):
    _desk(handle=handle)
    Camera.orbiting(wall_d.HANDLE, 2.0, -27, 27, lens=44, centre=(346, 217))
    middle = wall_d.DESK + Vector((-0.1, -0.4, 0.9))
    lights.spot(middle + Vector((0.2, -1.4, 1.2)), middle, 135, 72, 1, 0.15, lights.SOFT)


main_d_desk.picture("scene/main_d_desk.jpg")
main_d_desk.overlay("scene/main_d_desk1.jpg", (328, 199, 36, 36), fade=2, handle=True)
main_d_desk.hotspots(code=(30, 90, 140, 100), drawers=(270, 140, 150, 110))


@view
def main_d_desk_angou():
    _desk()
    sheet = wall_d.CODE_PICTURE + Vector((0, 0, 0.074))
    Camera.orbiting(sheet, 0.62, 0.6, 84 - code_picture.RAKE, lens=50, centre=(240, 142))
    lights.spot(sheet + Vector((-0.45, -0.6, 0.65)), sheet, 30, 46, 1, 0.1, lights.SOFT)


main_d_desk_angou.picture("scene/main_d_desk_angou.jpg")


@view
def main_d_desk_drawer(handle=False, upper=False, lower=False, key=False, matches=False):
    _desk(upper=DRAWER_TRAVEL * upper, lower=DRAWER_TRAVEL * lower, handle=handle or lower)
    camera = Camera.orbiting(wall_d.HANDLE, 1.7, -29, 38, lens=41, centre=(242.5, 150))
    lights.spot(wall_d.HANDLE + Vector((-0.1, -1.3, 1.1)), wall_d.HANDLE, 115, 75, 1, 0.15, lights.SOFT)
    lights.spot(wall_d.MOUTH + Vector((-0.5, -1.2, 0.5)), wall_d.MOUTH, 70, 50, 1, 0.15, lights.SOFT)
    if key:
        items.item(1, camera.hit((282, 109.5), z=desk.UPPER + desk.FALSE_BOTTOM), (-90, 0, -2), 0.15, True)
    if matches:
        items.item(5, camera.hit((269, 168), z=desk.LOWER + desk.FALSE_BOTTOM), (-90, 0, -14), 0.11, True)


_UPPER, _LOWER = dict(upper=True), dict(lower=True)
main_d_desk_drawer.picture("scene/main_d_desk_drawer.jpg")
main_d_desk_drawer.overlay("scene/main_d_desk_drawer1.jpg", (224, 132.5, 38.5, 38.5), fade=2, handle=True)
main_d_desk_drawer.overlay("scene/main_d_desk_drawer3.jpg", (0, 45.5, 379, 274.5), fade=24, upper=True)
main_d_desk_drawer.overlay("scene/main_d_desk_drawer4.jpg", (0, 49.5, 367, 270.5), fade=24, lower=True)
main_d_desk_drawer.overlay(
    "scene/main_d_desk_drawer6.jpg", (0, 47.5, 384.5, 272.5), fade=24, **_UPPER, **_LOWER
)
main_d_desk_drawer.overlay("scene/main_d_desk_drawer5.jpg", (254.5, 97.5, 68, 58), _UPPER, fade=4, key=True)
main_d_desk_drawer.overlay(
    "scene/main_d_desk_drawer2.jpg", (236.5, 143, 65, 51.5), _LOWER, fade=4, matches=True
)
main_d_desk_drawer.hotspots(
    stove=(360, 0, 120, 210),
    upper=(130, 80, 190, 72, -18),
    lower=(150, 150, 170, 80, -18),
    close_lower=(160, 150, 180, 140, -18),
    close_upper=(160, 110, 190, 130, -18),
)
