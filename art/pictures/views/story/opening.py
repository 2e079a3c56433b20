"""The book from the reader's chair: it opens, its leaves turn, and its picture comes alive."""

import math
import random

from mathutils import Matrix, Vector

from kit import lights, materials as m, shapes as s, stage
from kit.camera import Camera
from kit.view import view
from pipeline import FINALS
from props import storybook
from sets import reading_room as room

# The first view of play, into which the opening dissolves.
FIRST_VIEW = FINALS / "scene" / "main_a_ue.jpg"
PLATE = room.STAND @ Vector(storybook.plate_middle())
PLATE_ON_SCREEN = (312, 136)
TOWARDS_READER = room.STAND.to_3x3() @ Vector((0, -1, -0.2)).normalized()


def _crystal():
    """A snowflake of radius 1."""
    arm = [(0.16, -30), (0.45, -7), (0.72, -22), (0.62, -5), (1, 0), (0.62, 5), (0.72, 22), (0.45, 7)]
    points = [s.circle(reach, sides=1, start=60 * i + angle)[0] for i in range(6) for reach, angle in arm]
    return s.mesh([(x, 0, z) for x, z in points], [range(len(points))], m.emission("#b5d2ff", 6))


def _whirl(count):
    """Two spirals of snow that rise from the picture."""
    chance, crystal, flakes = random.Random(6), _crystal(), []
    for _ in range(count):
        along = chance.random()
        angle = along * 7 + chance.choice((0, math.pi)) + chance.gauss(0, 0.2)
        reach = 0.048 + 0.12 * along + chance.gauss(0, 0.005)
        at = (1.35 * reach * math.cos(angle), -0.015 - 0.12 * along, 0.85 * reach * math.sin(angle))
        turn = [chance.uniform(-45, 45) for _ in range(3)]
        flakes.append(s.copy(crystal, at, turn, 0.0005 + 0.0042 * chance.random() ** 7))
    s.remove(crystal)
    stage.only_seen(s.group(flakes)).matrix_basis = room.STAND @ Matrix.Translation(storybook.plate_middle())


@view(samples=14, vignette=0.5)
def title_room_book(shut=False, leaves=(), spell=0.0, nearness=0.0):
    """As `spell` goes to 1 the lamp sinks and snow blows from the page; `nearness` leans in to it."""
    vision = (FIRST_VIEW, 1.7 - 0.6 * nearness) if spell else None
    room.reading_room(
        storybook.shut() if shut else storybook.opened(leaves, vision=vision), lamp=1 - 0.92 * spell
    )
    if spell:
        lights.point(PLATE + TOWARDS_READER * 0.19, 2.6 * spell, 0.04, (0.16, 0.38, 1))
        _whirl(round(1100 * spell**1.5))
    centre = Vector(PLATE_ON_SCREEN).lerp(Vector((240, 160)), nearness)
    Camera(PLATE + TOWARDS_READER * (0.7 - 0.47 * nearness), PLATE, lens=45, centre=centre)


title_room_book.picture("scene/title_room_book0.jpg", shut=True)
title_room_book.picture("scene/title_room_book.jpg")
title_room_book.picture("scene/title_room_book1.jpg", leaves=(52,), spell=0.2)
title_room_book.picture("scene/title_room_book2.jpg", leaves=(138, 100, 58), spell=0.5)
title_room_book.picture("scene/title_room_book3.jpg", leaves=(146,), spell=0.8)
title_room_book.picture("scene/title_room_book4.jpg", spell=1, nearness=1)
title_room_book.hotspots(book=(150, 30, 190, 220), page=(240, 90, 130, 110))
