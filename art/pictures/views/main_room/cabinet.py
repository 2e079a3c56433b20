"""Close-ups of wall B's cabinet: the drawer, its lock, and the knife with the pad."""

from mathutils import Vector

from kit import lights, materials as m, shapes as s
from kit.camera import Camera
from kit.view import view
from props import cabinet, household, items
from sets import main_room, wall_b

DIAL = wall_b.CABINET + Vector(cabinet.DIAL)
DRAWER_TRAVEL = 0.34


def _corner(**state):
    main_room.room("B", daylight=0.6)
    wall_b.cabinet_and_knife(**state)
    wall_b.painting()


@view
def main_b_left(opened=False, remote=False, complete=True):
    _corner(pulled=DRAWER_TRAVEL * opened, complete=complete)
    camera = Camera.orbiting(DIAL, 2.1, 16, 38, lens=45, centre=(266, 196))
    lights.spot(DIAL + Vector((-0.8, -1.2, 1.1)), DIAL, 130, 62, 1, 0.15, lights.SOFT)
    if remote:
        at = camera.hit((261, 217), z=cabinet.DRAWER_FLOOR)
        items.item(20, at, (-90, 0, 14), size=0.21, resting=True)


main_b_left.picture("scene/main_b_left.jpg")
main_b_left.overlay("scene/main_b_left2.jpg", (154, 154.5, 247.5, 165.5), opened=True)
main_b_left.overlay("scene/main_b_left3.jpg", (219.5, 185, 84, 59.5), over=dict(opened=True), remote=True)
main_b_left.overlay("scene/main_b_left4.jpg", (262, 90.5, 71.5, 39.5), fade=1, complete=False)
main_b_left.hotspots(
    knife=(230, 10, 120, 130),
    drawer=(190, 140, 160, 80, 10),
    close=(185, 150, 160, 140, 15),
    remote=(195, 165, 130, 90),
)


@view
def main_b_box_key():
    """Seen and lit nearly head-on, since the game turns the dial's picture."""
    main_room.room("B", daylight=0.5)
    wall_b.cabinet_and_knife()
    Camera.orbiting(DIAL, 0.85, 0, 0, lens=60, centre=(240, 136.5))
    lights.spot(DIAL + Vector((-0.3, -1, 0.5)), DIAL, 60, 42, 1, 0.2, lights.SOFT)


main_b_box_key.picture("scene/main_b_box_key.jpg")
main_b_box_key.cutout("scene/main_b_box_key.png", (185, 81.5, 110, 110), "dial")


@view
def main_b_knife(turned=0, complete=False, lean=0, cutting=None):
    _corner(turned=turned, complete=complete, lean=lean)
    camera = Camera.orbiting(wall_b.PAD, 1.0, 2, 46, lens=48, centre=(268, 181))
    lights.spot(wall_b.PAD + Vector((-0.6, -0.5, 0.8)), wall_b.PAD, 55, 52, 1, 0.12, lights.SOFT)
    if cutting:
        _binoculars(camera, cutting)


# Each half of the string, from its eyelet to the blade: screen x and y, and height above the cabinet.
_SLACK = ((150, 205, 0.003), (163, 180, 0.003)), ((176, 215, 0.003), (177, 182, 0.003))
_HALVES = {
    "looped": (
        ((168, 170, 0.004), (186, 128, 0.012), (240, 111, 0.014), (250, 117, 0.018)),
        ((181, 172, 0.004), (190, 146, 0.016), (240, 128, 0.02), (250, 117, 0.018)),
    ),
    "taut": (
        ((168, 170, 0.004), (222, 96, 0.03), (236, 88, 0.042), (240, 92, 0.046)),
        ((181, 172, 0.004), (226, 106, 0.05), (238, 97, 0.05), (240, 92, 0.046)),
    ),
    "cut": (
        ((168, 170, 0.004), (166, 130, 0.03), (178, 96, 0.06), (200, 84, 0.07)),
        ((181, 172, 0.004), (200, 148, 0.02), (236, 146, 0.04), (262, 128, 0.05)),
    ),
}


def _binoculars(camera, cutting):
    top = cabinet.HEIGHT
    body = s.place(household.binoculars(), camera.hit((140, 256), z=top + 0.026), (-90, 0, -20))
    for eyelet, slack, half in zip(household.EYELETS, _SLACK, _HALVES[cutting]):
        way = [camera.hit((x, y), z=top + lift) for x, y, lift in (*slack, *half)]
        s.rope(s.smooth([body.matrix_basis @ Vector((eyelet, 0, 0.021)), *way]), 0.002, m.string())


_FIRST, _MENDED = dict(turned=1), dict(complete=True)
main_b_knife.picture("scene/main_b_knife.jpg")
main_b_knife.overlay("scene/main_b_knife2.jpg", (188.5, 98.5, 169.5, 147), fade=4, turned=1)
main_b_knife.overlay("scene/main_b_knife3.jpg", (183, 95, 172, 166), _FIRST, fade=4, turned=2)
main_b_knife.overlay("scene/main_b_knife4.jpg", (188.5, 124, 159.5, 114), fade=1, complete=True)
main_b_knife.overlay("scene/main_b_knife5.jpg", (172.5, 98, 175, 143.5), _MENDED, fade=4, turned=1)
main_b_knife.overlay("scene/main_b_knife6.jpg", (185, 94.5, 166, 148), _FIRST | _MENDED, fade=4, turned=2)
main_b_knife.overlay("scene/main_b_knife1.jpg", (151, 0, 131.5, 159.5), lean=-4)
main_b_knife.overlay("scene/main_b_knife7.jpg", (61.5, 107.5, 216.5, 212.5), fade=3, cutting="looped")
main_b_knife.overlay(
    "scene/main_b_knife9.jpg", (123, 0, 165, 186), dict(cutting="looped"), cutting="taut", lean=-3
)
main_b_knife.overlay(
    "scene/main_b_knife10.jpg", (147, 0, 148.5, 194.5), dict(cutting="taut", lean=-3), cutting="cut", lean=1
)
main_b_knife.hotspots(
    pad=(180, 130, 140, 120, -12), knife=(135, -20, 110, 200, -12), back=(190, 115, 130, 60, -7)
)
