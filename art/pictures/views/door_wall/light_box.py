"""The light-switch box and its latch."""

from mathutils import Vector

from kit import stage
from kit.camera import Camera
from kit.view import view
from props import light_box
from sets import wall_a
from views.door_wall.close_up import key_light, room_for_close_up

OPEN = dict(angle=97, handle=True, slid=True)


def _on_box(x, y, proud=0):
    return Vector(wall_a.LIGHT_BOX) + Vector(light_box.on_front(x, y, proud))


def _box(**state):
    room_for_close_up()
    wall_a.switch_box(**state)


@view(samples=20)
def main_a_light(angle=0, handle=False, slid=False, on=()):
    _box(angle=angle, handle=handle, slid=slid, on=on)
    middle = _on_box(*light_box.CENTRE)
    Camera.facing(middle, light_box.CENTRE, 1 / light_box.UNIT, 1.4, (0.1, 0.06))
    key_light(middle, 1.0, 0.7, side=1)


LATCH = (275, 168, 125, 64)
main_a_light.picture("scene/main_a_light.jpg")
main_a_light.overlay("scene/main_a_light4.jpg", LATCH, handle=True)
main_a_light.overlay("scene/main_a_light5.jpg", LATCH, handle=True, slid=True)
main_a_light.picture("scene/main_a_light1.jpg", **OPEN)
for number, (x, y) in light_box.SWITCHES.items():
    rect = (int(x - 18.5), y - 32, 37, 64)
    main_a_light.overlay(f"scene/main_a_light_switch{number}.jpg", rect, over=OPEN, fade=3, on=(number,))
main_a_light.hotspots(box=(145, 40, 245, 200), close=(55, 30, 95, 220), latch=(280, 170, 115, 62))


@view
def main_a_light_key(handle=False, bolt=True, plate=True):
    """The game slides the bolt, so each layer is rendered without those that lie over it."""
    _box(handle=handle)
    for name, kept in (("bolt", bolt), ("latch plate", plate)):
        for thing in () if kept else stage.tagged(name):
            thing.hide_render = True
    latch = _on_box(*light_box.LATCH_ON_BOX, 0.009)
    Camera.facing(latch, light_box.LATCH_CENTRE, 1 / light_box.LATCH_UNIT, 0.5, (0, 0.03))
    key_light(latch, 0.45, 0.8, side=1)


main_a_light_key.picture("scene/main_a_light_key.jpg", bolt=False)
main_a_light_key.cutout("scene/main_a_light_key2.png", (139, 112, 260, 76), "bolt", plate=False)
main_a_light_key.overlay(
    "scene/main_a_light_key3.jpg", (218, 122, 56, 56), over=dict(plate=False), fade=3, handle=True
)
main_a_light_key.cutout("scene/main_a_light_key1.png", (50, 60, 400, 180), "latch plate")
main_a_light_key.hotspots(socket=(206, 110, 80, 80), slide=(155, 105, 150, 90))
