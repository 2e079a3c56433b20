"""The bolted picture: its bolts, the wall box behind it and that box's plate."""

from mathutils import Vector

from kit import lights, shapes as s
from kit.camera import Camera
from kit.view import view
from props import bolted_picture, items
from sets import main_room, wall_c

SWUNG = 118


def _wall(angle=0, bolts=(), **recess_state):
    main_room.room("C", openings={"C": [wall_c.RECESS]}, daylight=0.6)
    wall_c.bolted_picture(angle=angle, bolts=bolts)
    s.place(bolted_picture.recess(**recess_state), wall_c.PICTURE)


def _key_light(subject, reach):
    lights.spot(
        subject + Vector((-0.28, -1, 0.3)) * reach, subject, 46 * reach**2, 56, 1, 0.12 * reach, lights.SOFT
    )


@view
def main_c_picture(
    swung=False, bolts=(), dirty=False, door=0, pressed=False, lit=False, crank=False, paper=False
):
    _wall(SWUNG * swung, bolts, dirty=dirty, pressed=pressed, lit=lit, door=door)
    camera = Camera.orbiting(wall_c.PICTURE, 1.7, 0, 0, lens=38.25, centre=(235, 131))
    _key_light(wall_c.PICTURE, 1.5)
    sill = wall_c.RECESS[2] + 0.014
    if crank:
        items.item(38, (wall_c.PICTURE.x + 0.155, 0.035, sill), (-24, 0, -14), size=0.27, resting=True)
    if paper:
        floor = wall_c.PICTURE.z + bolted_picture.LEDGE
        items.item(37, (camera.hit((217, 150), y=0.13).x, 0.13, floor), (0, 84, 8), size=0.25, resting=True)


_SWUNG = dict(swung=True)
_DIRTY, _OPEN = _SWUNG | dict(dirty=True), _SWUNG | dict(door=97)
main_c_picture.picture("scene/main_c_picture.jpg")
main_c_picture.picture("scene/main_c_picture1.jpg", swung=True)
main_c_picture.overlay("scene/main_c_picture10.jpg", (178.5, 155.5, 37.5, 31), _SWUNG, fade=0.5, dirty=True)
main_c_picture.overlay("scene/main_c_picture4.png", (229, 195, 106, 42), _SWUNG, fade=4, crank=True)
main_c_picture.overlay("scene/main_c_picture8.png", (0, 0, 480, 320), _SWUNG, door=97)
main_c_picture.overlay("scene/main_c_picture9.jpg", (179, 90.5, 75.5, 93), _OPEN, fade=4, paper=True)
main_c_picture.overlay("scene/main_c_picture7.jpg", (181, 75, 102, 122), _DIRTY, fade=2, door=5)
main_c_picture.overlay("scene/main_c_picture12.jpg", (172.5, 76, 114.5, 119.5), _SWUNG, fade=2, door=5)
main_c_picture.overlay("scene/main_c_picture6.png", (283, 121.5, 22, 23), _SWUNG, fade=3, pressed=True)
main_c_picture.overlay("scene/main_c_picture5.jpg", (283, 91.5, 18, 28), _SWUNG, fade=3, lit=True)
main_c_picture.overlay("scene/main_c_picture2.jpg", (115.5, 108.5, 22.5, 22.5), fade=3, bolts=(1,))
main_c_picture.overlay("scene/main_c_picture3.jpg", (114.5, 132, 25.5, 25.5), fade=3, bolts=(2,))
main_c_picture.hotspots(
    door=(175, 75, 110, 110),
    paper=(170, 100, 80, 90),
    crank=(230, 175, 100, 80),
    close_picture=(330, 0, 150, 320),
    plate=(160, 142, 70, 60),
    switch=(255, 85, 80, 80),
    bolts=(80, 70, 90, 120),
)


@view
def main_c_picture_bolt(bolts=()):
    _wall(bolts=bolts)
    upper = wall_c.PICTURE + Vector(bolted_picture.BOLTS[0])
    Camera.orbiting(upper - Vector((0, 0, 0.04)), 0.5, -10, 0, lens=47, centre=(239.5, 117))
    _key_light(upper, 0.9)


main_c_picture_bolt.picture("scene/main_c_picture_bolt.jpg")
main_c_picture_bolt.overlay("scene/main_c_picture_bolt1.jpg", (208.5, 35, 64.5, 64.5), fade=4, bolts=(1,))
main_c_picture_bolt.overlay("scene/main_c_picture_bolt2.jpg", (204, 131.5, 72, 72), fade=6, bolts=(2,))
main_c_picture_bolt.hotspots(upper=(200, 20, 80, 80), lower=(200, 130, 80, 80), swing=(230, 0, 250, 320))


@view
def main_c_picture_plate(dirty=False):
    _wall(SWUNG, dirty=dirty)
    plate = wall_c.PICTURE + bolted_picture.PLATE
    Camera.orbiting(plate, 0.36, 0, 0, lens=53, centre=(236, 116))
    _key_light(plate, 0.8)


main_c_picture_plate.picture("scene/main_c_picture_plate.jpg")
main_c_picture_plate.overlay("scene/main_c_picture_plate1.jpg", (115, 49, 241.5, 133.5), fade=1, dirty=True)
main_c_picture_plate.hotspots(plate=(130, 40, 230, 150))
