"""The close-up of the fuse box."""

from mathutils import Vector

from kit import lights
from kit.camera import Camera
from kit.view import view
from props import fuse_box
from sets import main_room, wall_c


@view
def main_c_husebox(door=0, powered=False, fuses=(), battery=False):
    main_room.room("C", daylight=0.6)
    wall_c.fuse_box(door=door, powered=powered, fuses=fuses, battery=battery)
    wall_c.ladder()
    middle_fuse = wall_c.FUSE_BOX + Vector((fuse_box.SLOTS[1], -0.05, 0)) * wall_c.FUSE_BOX_SCALE
    Camera(middle_fuse + Vector((0, -2.27, 0.12)), middle_fuse, lens=55, centre=(242.2, 136.8))
    lights.spot(middle_fuse + Vector((0.3, -1.5, 0.75)), middle_fuse, 105, 56, 1, 0.2, lights.SOFT)


_OPEN = dict(door=128)
main_c_husebox.picture("scene/main_c_husebox.jpg")
main_c_husebox.overlay("scene/main_c_husebox1.jpg", (162.5, 15, 177.5, 258.5), fade=4, door=7)
main_c_husebox.overlay("scene/main_c_husebox2.jpg", (0, 0, 339.5, 320), **_OPEN)
main_c_husebox.overlay("scene/main_c_husebox3.jpg", (206.5, 96, 23, 80.5), _OPEN, fade=2, fuses=(1,))
main_c_husebox.overlay("scene/main_c_husebox4.jpg", (231, 96.5, 22.5, 80.5), _OPEN, fade=2, fuses=(2,))
main_c_husebox.overlay("scene/main_c_husebox5.jpg", (254.5, 96.5, 22.5, 81), _OPEN, fade=2, fuses=(3,))
main_c_husebox.overlay("scene/main_c_husebox7.jpg", (297, 0, 71, 210.5), fade=6, powered=True)
main_c_husebox.overlay("scene/main_c_husebox2.png", (204.5, 0, 154.5, 196.5), _OPEN, fade=4, powered=True)
main_c_husebox.overlay("scene/main_c_husebox8.jpg", (230.5, 194.5, 64.5, 30), _OPEN, fade=3, battery=True)
main_c_husebox.hotspots(
    door=(170, 30, 150, 200),
    slots=(200, 90, 90, 100),
    lever=(280, 0, 80, 110),
    close=(60, 10, 125, 240),
    battery=(215, 180, 100, 60),
    keyhole=(250, 145, 70, 70),
)
