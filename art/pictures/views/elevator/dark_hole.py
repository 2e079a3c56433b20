"""The culvert at the foot of the shaft, in the dark and by the light of a match."""

import math
import random

from kit import lights, materials as m, shapes as s, stage
from kit.camera import Camera
from kit.finishes import contact_shadow
from kit.view import view
from props import brickwork, ironwork, items

HALF_WIDTH, REACH, HEIGHT = 0.66, 0.75, 0.42
KEY = (65, 105, 36, 27)
BOARD = ((106, 134), (213, 120))  # from beside the ledge to the left rim of the first light


def _culvert():
    z, x = (0, HEIGHT + 0.14), (-HALF_WIDTH, HALF_WIDTH)
    floor = m.streaked("grit", "#5c584e", "#5c584e", "#3a4028", 0.55, 0, 0.7, 0.55, 0.006)
    brickwork.wall((-1.2, 1.2), z, [(*x, -1, HEIGHT)])
    brickwork.wall(x, z, at=(0, REACH, 0))
    brickwork.wall((0, REACH), z, at=(-HALF_WIDTH, 0, 0), turn=(0, 0, 90))
    brickwork.wall((-REACH, 0), z, at=(HALF_WIDTH, 0, 0), turn=(0, 0, -90))
    ironwork.girder((-0.8, 0.8), (HEIGHT - 0.04, HEIGHT + 0.09), 0.004, 0.03)
    s.span((-1.3, 1.3), (0.01, REACH), (HEIGHT, HEIGHT + 0.02), floor)
    s.span((-1.3, 1.3), (-0.9, REACH + 0.1), (-0.05, 0), floor)


def _pipe():
    path = s.smooth(s.resample([(-0.7, 0.68, 0.1), (0.42, 0.68, 0.1), (0.42, 0.68, 0.5)], 0.12))
    s.tube(path, 0.036, m.rust())
    for x in (-0.36, -0.335, 0.14, 0.165):
        s.cylinder(0.056, 0.02, m.iron(0.5), axis="x", at=(x, 0.68, 0.1))
    ironwork.wheel(0.06, ironwork.painted("#8a3024", 0.45), 5, 0.014, at=(-0.1, 0.6, 0.1))
    s.cylinder(0.014, 0.08, m.brass(0.5, 0.6), axis="y", at=(-0.1, 0.64, 0.1))


def _litter():
    chance = random.Random(3)
    for x, y, z, angle in (
        (0.5, 0.3, 0, 25),
        (0.47, 0.37, 0.06, -20),
        (0.2, 0.5, 0, -50),
        (-0.35, 0.5, 0, 10),
    ):
        s.box((0.19, 0.09, 0.06), brickwork.clay(), 0.008, at=(x, y, z + 0.03), turn=(0, z * 150, angle))
    for index in range(150):
        size = 0.004 + 0.02 * chance.random() ** 4
        at = (chance.uniform(-0.66, 0.66), chance.uniform(-0.45, REACH), size * 0.3)
        material = brickwork.mortar() if index % 3 else brickwork.clay()
        s.sphere(size, material, 0.7, 6, at=at, turn=[chance.uniform(0, 90) for _ in range(3)])
    shore = [(x * (1.7 + 0.5 * math.sin(i * 1.3)), y) for i, (x, y) in enumerate(s.circle(0.1, sides=14))]
    water = m.plain("#191b17", 0.08)
    s.outline(s.smooth(shore, closed=True), 0.002, water, bevel=0.0008, at=(0.08, 0.26, 0), turn=s.FLAT)


def _web(context):
    context.set_source_rgba(0.85, 0.85, 0.8, 0.7)
    context.set_line_width(0.35)
    angles = [math.radians(angle) for angle in (90, 106, 125, 141, 160, 180)]
    for angle in angles:
        context.move_to(100, 0)
        context.rel_line_to(100 * math.cos(angle), 100 * math.sin(angle))
    for radius in range(14, 92, 9):
        context.new_sub_path()
        for index, angle in enumerate(angles):
            reach = radius * (1 - 0.14 * math.sin(index * math.pi / 5))
            context.line_to(100 + reach * math.cos(angle), reach * math.sin(angle))
    context.stroke()


def _board(camera):
    """A pale board runs from the key's ledge into the rim of the match's first light: it leads the eye."""
    ends = [camera.hit(point, z=0) for point in BOARD]
    middle, run = (ends[0] + ends[1]) / 2, ends[1] - ends[0]
    angle = math.degrees(math.atan2(run.y, run.x))
    wood = m.wood("#54473a", "#a08c6c", 0.6, rough=0.7, wear=0.4)
    s.box((run.length, 0.09, 0.022), wood, 0.004, at=(middle.x, middle.y, 0.011), turn=(0, 0, angle))


@view
def main_c_ev_hole(lit=False, key=False):
    camera = Camera((0, -0.72, 0.46), (0, 0.1, 0.03), lens=22, centre=(240, 150))
    _culvert()
    _pipe()
    _litter()
    s.decal(0.3, 0.3, _web, at=(HALF_WIDTH - 0.15, 0.2, HEIGHT - 0.15))
    ledge = camera.hit((83, 122), z=0.06)
    s.box((0.2, 0.13, 0.06), m.stone("#4a4944"), 0.008, at=(ledge.x, ledge.y, 0.03), turn=(0, 0, 12))
    _board(camera)
    if key:
        stage.tag(camera.fit(items.item(39, turn=(-28, 14, 24)), (66, 112, 34, 19), z=0.085), "key")
        # Copper is lost among bricks unless it catches the light.
        lights.area((0, -0.6, 0.5), ledge, 30, 0.8, (1, 0.95, 0.75))
    lights.area((-0.2, -0.3, 1.3), (0, -0.3, 0), 5, 0.5, lights.COLD, spread=140)
    if lit:
        lights.point((-0.12, 0.08, 0.3), 12, 0.03, (1, 0.62, 0.3))


main_c_ev_hole.picture("scene/main_c_ev_hole.jpg")
main_c_ev_hole.picture("scene/main_c_ev_hole1.jpg", lit=True)
main_c_ev_hole.cutout(
    "scene/main_c_ev_hole2.png", KEY, "key", lit=True, key=True, finish=contact_shadow(0.025)
)
main_c_ev_hole.hotspots(match=(0, 20, 480, 150))
