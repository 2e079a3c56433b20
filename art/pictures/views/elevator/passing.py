"""What passes the cabin's doorway: the two landings and the wall between them.

The pictures are stacked edge to edge during a ride, so each one ends in half a girder above and below.
"""

from mathutils import Vector

from kit import lights, shapes as s, stage
from kit.camera import Camera
from kit.view import view
from props import brickwork, door_chain, exit_door, ironwork
from sets import elevator, main_room, shaft, wall_a
from sets.elevator import SHAFT_FRONT

CANVAS = (320, 320)
MARGIN = 80  # left of the canvas on the screen
ACROSS, UPRIGHT = (-1.6, 1.6), (-0.42, 2.59)
HALF_GIRDER = 0.1
OPEN_ANGLE = 75
PANEL = (282 - MARGIN, 129)


def _camera(door_y, aside=0.136):
    """A long lens, under which the far wall of the room is large enough to be read."""
    eye = Vector((aside, door_y - 7.1, 0.93))
    return Camera(eye, eye + Vector((0, 1, 0)), lens=89.5, centre=(245 - MARGIN + 112.1 * aside, 181))


def _girders(camera, y):
    top, bottom = (camera.hit((160, edge), y=y - 0.012).z for edge in (0, CANVAS[1]))
    return [
        ironwork.girder(ACROSS, z, y, 0.03)
        for z in ((top - HALF_GIRDER, top), (bottom, bottom + HALF_GIRDER))
    ]


def _cabin_light(y):
    """From far off, so that it is the same at both ends of a picture."""
    middle = Vector((0, y, 1.1))
    lights.spot(middle + Vector((-8, -23, 18)), middle, 72000, 8, 0.1, 3.5, (1, 0.9, 0.76))
    lights.area((0, y - 1.2, 1.2), (0, y, 1.2), 6, (1, 3), lights.SOFT)


def landing(door_y, angle, **viewpoint):
    """The door from the shaft's side. The wall and the steel that surround it are tagged "surround"."""
    camera, y = _camera(door_y, **viewpoint), door_y - SHAFT_FRONT
    frame = s.group(elevator.door_frame(), at=(0, door_y, 0), turn=(0, 0, 180))
    s.group(elevator.door(angle), at=(0, door_y, 0), turn=(0, 0, 180))
    bricks = brickwork.wall(ACROSS, UPRIGHT, [(-0.76, 0.76, -0.1, 2.33)], at=(0, y + 0.004, 0))
    bands = [ironwork.warning_band(1.32, 0.06, at=(0, y, z)) for z in (-0.06, 2.29)]
    stage.tag(s.group(frame, bricks, bands, _girders(camera, y)), "surround")
    _cabin_light(y)
    return camera


@view(canvas=CANVAS)
def ev_sita(opened=False, chain=False, held=False, bar=None, padlock=False, fallen=None):
    """`held` is the shut exit door once its bar is off, on its taut chain: it brings its own chain."""
    openings = {"A": [exit_door.OPENING], "C": [elevator.OPENING]}
    main_room.room("A", openings=openings, hung=(1, 6), daylight=1.3)
    landing(-main_room.WIDTH, OPEN_ANGLE * opened)
    leaf = wall_a.door_on_the_chain() if held else exit_door.leaf()
    s.group(exit_door.frame(), leaf, wall_a.switch_box(), wall_a.remote_box())
    if chain:
        door_chain.door_chain()
    if bar:
        exit_door.drop_bar(exit_door.HANGING * (bar == "dropped"))
    if padlock:
        exit_door.bar_padlock()
    if fallen:
        door_chain.fallen_chain(fallen == "with padlock", at=(0.7, -0.22, 0))


OPEN = dict(opened=True)
ev_sita.picture("scene/ev_sita3.jpg")
ev_sita.picture("scene/ev_sita1.jpg")
ev_sita.picture("scene/ev_sita4.jpg", opened=True)
ev_sita.cutout("scene/ev_sita.png", None, "surround", "landing door")
for number, (left, *rest), beneath, change in (
    (5, (264.5, 150.5, 37.5, 74), OPEN, dict(chain=True)),
    (11, (216, 98, 80, 152), OPEN, dict(held=True)),
    (6, (259, 204, 48.5, 41), OPEN, dict(bar="level")),
    (7, (262, 215, 18, 26.5), dict(OPEN, bar="level"), dict(padlock=True)),
    (8, (284.5, 211.5, 23.5, 34), OPEN, dict(bar="dropped")),
    (9, (279.5, 231.5, 28, 16), OPEN, dict(fallen="bare")),
    (10, (277.5, 222.5, 34.5, 28.5), OPEN, dict(fallen="with padlock")),
):
    ev_sita.overlay(f"scene/ev_sita{number}.png", (left - MARGIN, *rest), beneath, fade=2, **change)


@view(canvas=CANVAS)
def ev_naka():
    camera, y = _camera(0), -SHAFT_FRONT
    panel = camera.hit(PANEL, y=y - 0.02)
    s.place(shaft.panel_wall(ACROSS, (-1.82, 1.33), lamp=1.5), (panel.x - shaft.PANEL_X, y, panel.z))
    ironwork.rust_runs(1.4, 1.0, [(0.1, 0), (0.42, 0), (0.66, 0), (0.9, 0)], at=(0, y - 0.005, 1.85))
    _girders(camera, y - 0.004)
    _cabin_light(y)


ev_naka.picture("scene/ev_naka.jpg")
ev_naka.hotspots(upper=(195.5, 107.5, 13, 13), lower=(195.5, 137.5, 13, 13), doorway=(90, 0, 150, 320))
