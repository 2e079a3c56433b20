"""Wall A's remote-locked box, the fuse inside it, and its plate."""

from mathutils import Vector

from kit import materials as m, shapes as s
from kit.camera import Camera
from kit.view import view
from props import items
from props.wall_box import Build
from sets import wall_a
from views.door_wall.close_up import key_light, room_for_close_up

FRONT = Vector(wall_a.WALL_BOX) - Vector((0, Build.size[1], 0))
HOLDER = Vector(wall_a.WALL_BOX) + Vector((0.032, -0.1, -0.012))
FUSE_ITEM = 24
OPEN = 93


def _fuse_holder():
    """Two spring clips on a porcelain block, wired to the top and bottom of the case."""
    clips = [
        s.outline(
            s.arc(0.025, -35, 215) + s.arc(0.022, 215, -35), 0.018, m.copper(2), at=(0, 0, z), turn=s.FLAT
        )
        for z in (-0.065, 0.065)
    ]
    wires = [
        s.tube(
            s.smooth(
                [(0, 0.024, z * 0.09), (0, 0.01, z * 0.13), (-0.13, 0.07, z * 0.13), (-0.15, 0.08, z * 0.24)]
            ),
            0.005,
            m.cloth(colour, 2),
        )
        for z, colour in ((1, "#7a2a1e"), (-1, "#22262c"))
    ]
    screws = [s.screw(0.007, m.brass(), z * 500, at=(0, 0.026, z)) for z in (-0.092, 0, 0.092)]
    block = s.box((0.075, 0.065, 0.22), m.plastic("#3a2a20", 0.3), bevel=0.008, at=(0, 0.0585, 0))
    return s.group(block, clips, wires, screws, at=HOLDER)


def _wall(**state):
    room_for_close_up()
    wall_a.remote_box(**state)


@view(samples=20)
def main_a_wallbox(angle=OPEN, fuse=False, pressed=False, lit=False):
    _wall(angle=angle, pressed=pressed, lit=lit)
    _fuse_holder()
    if fuse:
        items.item(FUSE_ITEM, HOLDER, (0, 90, 0), 0.16)
    Camera.facing(FRONT, (272, 140), 400, 1.5, (-0.06, 0.08))
    key_light(FRONT, 1.1, 0.8)


SHUT = dict(angle=0)
main_a_wallbox.picture("scene/main_a_wallbox4.jpg")
main_a_wallbox.overlay("scene/main_a_wallbox5.jpg", (239.5, 91.5, 91.5, 112), fuse=True)
main_a_wallbox.overlay("scene/main_a_wallbox.jpg", (140.5, 0, 339.5, 320), fade=6, **SHUT)
main_a_wallbox.overlay("scene/main_a_wallbox6.jpg", (177, 53.5, 162, 172.5), over=SHUT, fade=3, angle=2.5)
main_a_wallbox.overlay("scene/main_a_wallbox2.jpg", (335.5, 118, 28.5, 27.5), over=SHUT, pressed=True)
main_a_wallbox.overlay("scene/main_a_wallbox3.jpg", (337, 70, 25.5, 45.5), lit=True)
main_a_wallbox.hotspots(
    door=(172, 45, 170, 170), plate=(178, 165, 80, 70), switch=(312, 90, 80, 80), fuse=(240, 85, 100, 130)
)


@view
def main_a_wallbox_plate():
    _wall()
    plate = FRONT + Vector((Build.plate[0], -0.01, Build.plate[1]))
    Camera.facing(plate, (250, 140), 2000, 0.4, (0.03, 0.04))
    key_light(plate, 0.45)


main_a_wallbox_plate.picture("scene/main_a_wallbox_plate.jpg")
