"""The attic's wall A: the window on the snow, the remote-locked box, its plate, and the carving.

The game's snow falls between two pictures: the land, and the room with holes for its panes.
"""

from mathutils import Vector

from kit import finishes, lights, materials as m, shapes as s, stage
from kit.camera import Camera
from kit.view import view
from props import items
from sets import attic, attic_a
from sets.attic_a import BOX, BOX_SCALE, BUILD

FRONT = BOX - Vector((0, BUILD.size[1] * BOX_SCALE, 0))
SHELF = BOX.z - 0.16
HOOK, TUBE_BOX = 15, 28


def _overview_camera():
    return Camera.facing((0, 0, 0), (240, 285), 100, 4, (0, 1.5))


def _box_camera():
    return Camera.facing(FRONT, (232.5, 161), 245, 2.2, (0.12, 0.8))


@view(samples=10)
def ue_a_land(close=False):
    attic_a.beyond_the_window()
    (_box_camera if close else _overview_camera)()


ue_a_land.picture("scene/ue_a.jpg", finish=finishes.snowy_air)
ue_a_land.picture("scene/ue_a_wallbox5.jpg", close=True, finish=finishes.snowy_air)


@view
def ue_a():
    attic.room("A")
    attic_a.furniture()
    attic_a.window_hole()
    _overview_camera()
    lights.spot((1.3, -2.2, 1.9), (-0.8, 0, 1.0), 170, 55, 1, 0.15, attic.DUSK)


ue_a.picture("scene/ue_a.png")
ue_a.hotspots(box=(130, 190, 130, 80), carving=(60, 90, 90, 70))


def _hook(at):
    """Stouter and duller than life: a thin, polished wire would only mirror the dark."""
    hook = items.item(HOOK, at, (-30, 50, 0), 0.2, resting=True)
    for wire in stage.family(hook):
        if wire.type == "MESH":
            wire.data.materials[0] = m.plain("#eef1f5", 0.35, 0.55)
            wire.modifiers.new("stouter", "DISPLACE").strength = 0.0012


@view
def ue_a_wallbox(angle=0, pressed=False, lit=False, hook=False, tube_box=False):
    attic.room("A", omit="CD^", daylight=0.6)
    attic_a.remote_box(angle=angle, pressed=pressed, lit=lit)
    attic_a.window_hole()
    s.box((0.7, 0.23, 0.012), m.painted_steel("#9aa09a", 0.4), at=(BOX.x - 0.05, -0.13, SHELF - 0.006))
    camera = _box_camera()
    if tube_box:
        items.item(TUBE_BOX, (BOX.x + 0.005, -0.17, SHELF), (-8, 0, -6), 0.42, resting=True)
    if hook:
        _hook(camera.hit((284, 68), z=BOX.z + BUILD.size[2] * BOX_SCALE / 2))
    lights.spot(FRONT + Vector((-0.8, -1.3, 1)), FRONT, 120, 62, 1, 0.15, attic.KEY)


OPEN = dict(angle=93)
ue_a_wallbox.picture("scene/ue_a_wallbox.png")
ue_a_wallbox.overlay("scene/ue_a_wallbox2.jpg", (137, 79.5, 167.5, 172.5), fade=3, angle=3)
ue_a_wallbox.overlay("scene/ue_a_wallbox.jpg", (0, 47, 333, 273), **OPEN)
ue_a_wallbox.overlay("scene/ue_a_wallbox6.jpg", (159.5, 100, 135.5, 121), OPEN, 6, tube_box=True)
ue_a_wallbox.overlay("scene/ue_a_wallbox3.jpg", (296.5, 166.5, 30.5, 32.5), fade=3, pressed=True)
ue_a_wallbox.overlay("scene/ue_a_wallbox4.jpg", (302, 127.5, 26.5, 37), fade=3, lit=True)
ue_a_wallbox.overlay("scene/ue_a_wallbox1.jpg", (252, 32.5, 61.5, 49.5), hook=True)
ue_a_wallbox.hotspots(
    plate=(140, 173, 80, 60),
    close=(100, 200, 230, 90, 9),
    tube_box=(180, 115, 120, 90),
    hook=(240, 20, 80, 80),
)


@view
def ue_a_wallbox_plate():
    attic.room("A", omit="CD^", daylight=0.6)
    attic_a.remote_box()
    plate = FRONT + Vector((BUILD.plate[0], -0.01, BUILD.plate[1])) * BOX_SCALE
    Camera.facing(plate, (245, 140), 1200, 0.7, (0.05, 0.08))
    lights.area(plate + Vector((-0.5, -0.5, 0.45)), plate, 6, 0.3, attic.KEY, spread=130)
    lights.area(plate + Vector((-0.25, -0.8, 0.1)), plate, 1, 0.25)


ue_a_wallbox_plate.picture("scene/ue_a_wallbox_plate.jpg")


@view
def ue_a_wall():
    attic.room("A", omit="CD^_", daylight=0.4)
    attic_a.sleeping_reader(steps=420)
    Camera.facing(attic_a.CARVING, (240, 139), 660, 3, (0.3, 0))
    lights.area(attic_a.CARVING + Vector((0.9, -0.75, 0.5)), attic_a.CARVING, 8, 0.3, attic.KEY, spread=90)


ue_a_wall.picture("scene/ue_a_wall.jpg", finish=finishes.through_binoculars)
