"""The reading room, by night, at dawn and in the morning. The book rests above the origin."""

import random
from dataclasses import dataclass

import cairo
from mathutils import Euler, Matrix, Vector

from kit import lights, materials as m, shapes as s, stage
from props import arched_window, bookcase, desk_things
from props.fir import fir

DESK = 0.76
BACK, LEFT, RIGHT, FRONT, CEILING = 2.9, -2.2, 2.7, -2.2, 3.0
WINDOW = Vector((1.3, BACK, 0.66))
LAMP = Vector((0.375, 0.24, DESK))
# Takes the book's own space, in which it faces -Y, onto the sloping stand.
STAND = Matrix.Translation((0, 0, DESK + 0.09)) @ Euler((-0.98, 0, -0.1)).to_matrix().to_4x4()
SUNBEAM = Vector((-2.4, -1.7, -1.25))
FIRS = (
    (3.3, 11, 4.7),
    (6.9, 12, 5.6),
    (6.6, 19, 4.6),
    (8.4, 20, 3.9),
    (9.9, 22, 4.6),
    (12.2, 24, 5),
    (9.4, 28, 4.5),
    (15, 30, 5),
)


@dataclass(frozen=True)
class Hour:
    sky: tuple  # painted, from the top down
    sky_glow: float
    outdoors: tuple  # the light on the snow
    sun: tuple  # strength and colour, as for the next two
    window: tuple
    fill: tuple
    lamp: float


NIGHT = Hour(
    ("#0b1a44", "#24468a", "#6f92cc"),
    0.75,
    (0.1, 0.2, 0.5),
    (0.5, (0.4, 0.6, 1)),
    (16, (0.35, 0.55, 1)),
    (18, (1, 0.62, 0.34)),
    1,
)
DAWN = Hour(
    ("#3f5596", "#b58cae", "#ffb98a"),
    1.5,
    (0.55, 0.5, 0.8),
    (2.5, (1, 0.5, 0.35)),
    (22, (0.9, 0.7, 0.9)),
    (50, (0.9, 0.72, 0.8)),
    0.6,
)
MORNING = Hour(
    ("#3f88f0", "#9cc8fa", "#ffe2a8"),
    2.1,
    (1.7, 1.9, 2.4),
    (11, (1, 0.84, 0.6)),
    (22, (1, 0.95, 0.86)),
    (290, (1, 0.92, 0.8)),
    0,
)


def _shell():
    def around(x, z):
        return x - WINDOW.x, z - WINDOW.z

    edge = [around(LEFT, 0), around(RIGHT, 0), around(RIGHT, CEILING), around(LEFT, CEILING)]
    wall, x, y, z = m.plaster("#5d7670"), (LEFT, RIGHT), (FRONT, BACK), (0, CEILING)
    s.outline(edge, 0.1, wall, [arched_window.opening()], at=WINDOW + Vector((0, 0.05, 0)))
    s.span(x, y, (-0.1, 0), m.oak())
    s.span(x, y, (CEILING, CEILING + 0.1), m.plaster())
    s.span(x, (FRONT - 0.1, FRONT), z, m.plaster())
    for side in (LEFT - 0.1, RIGHT):
        s.span((side, side + 0.1), y, z, wall)
    s.planks(2.4, 0.62, m.dark_wood(), at=(1.5, BACK - 0.03, 0.31))
    s.group(arched_window.window(), arched_window.curtain(-1), arched_window.curtain(1), at=WINDOW)
    bookcase.bookcase(3, seed=3, at=(-2.03, BACK, 0))
    bookcase.bookcase(2, seed=5, at=(-1.62, 1.0, 0), turn=(0, 0, 90))
    bookcase.ladder(at=(-1.0, BACK - bookcase.DEPTH, 0))


def _outdoors(hour):
    def paint(context):
        sky = cairo.LinearGradient(0, 0, 0, 50)
        for share, shade in zip((0.05, 0.45, 0.8), hour.sky):
            sky.add_color_stop_rgb(share, *m.srgb(shade))
        context.set_source(sky)
        context.paint()

    stage.only_seen(s.decal(40, 20, paint, glow=hour.sky_glow, at=(16, 40, 4)))
    s.span((-5, 40), (BACK + 0.3, 40), (-1.8, -1.7), m.snow())
    tree = fir(at=(0, 0, -50))
    for index, (x, y, height) in enumerate(FIRS):
        stage.shadowless(s.copy(tree, (x, y, -1.9), (0, 0, 70 * index), height))
    lights.sky(hour.outdoors)
    if hour is NIGHT:
        stage.only_seen(s.sphere(0.68, m.emission("#fff4d6", 4), at=(14.5, 38, 8.2)))
        _snowfall()


def _snowfall():
    chance = random.Random(6)

    def somewhere():
        return chance.uniform(0.8, 3.2), chance.uniform(3.2, 5), chance.uniform(0.3, 2.7)

    flake = s.sphere(0.0065, m.emission("#d5e4ff", 1.3), sides=8, at=somewhere())
    others = [s.copy(flake, somewhere(), scale=chance.uniform(0.4, 1.2)) for _ in range(260)]
    stage.only_seen(s.group(flake, others))


def _desk():
    wood = m.wood("#2a170e", "#6c4226", 1.3, 0.36)
    s.span((-1.15, 1.0), (-0.5, 0.5), (DESK - 0.04, DESK - 0.001), wood, bevel=0.012)
    s.span((-0.42, 0.31), (-0.2, 0.24), (DESK - 0.01, DESK), m.cloth("#24443e", 2))
    for inset in (0.03, 0.042):
        outer, inner = (s.rounded(0.73 - each, 0.44 - each, 0.004) for each in (inset, inset + 0.003))
        s.outline(outer, 0.0004, m.gilt(), [inner], at=(-0.055, 0.02, DESK), turn=s.FLAT)
    stand = s.group(
        s.box((0.385, 0.012, 0.25), m.dark_wood(2), at=(0, 0.006, 0)),
        s.box((0.385, 0.03, 0.012), m.dark_wood(2), at=(0, -0.008, -0.121)),
        [s.rivet(0.003, m.brass(), at=(x, -0.023, -0.121)) for x in (-0.18, 0.18)],
    )
    stand.matrix_basis = STAND
    cheek = [(-0.1, 0), (0.1, 0), (0.08, 0.13), (-0.1, 0.012)]
    s.group(
        [s.outline(cheek, 0.014, m.dark_wood(2), at=(x, 0, 0), turn=(0, 0, 90)) for x in (-0.16, 0.16)],
        at=(0, 0, DESK),
        turn=(0, 0, -6),
    )
    desk_things.teacup(at=(0.285, -0.055, DESK), turn=(0, 0, -25))
    desk_things.spectacles(at=(-0.275, -0.09, DESK), turn=(0, 0, 28))
    desk_things.inkwell(at=(0.2, 0.3, DESK))
    bookcase.pile(("#263650", "#7a4a26", "#27443a"), at=(-0.62, 0.3, DESK), turn=(0, 0, 14))
    bookcase.pile(("#6b2f26", "#2f4f52"), at=(0.6, 0.2, DESK), turn=(0, 0, -35))


def _light(hour, lamp):
    desk_things.lamp(lamp > 0, at=LAMP)
    if lamp:
        bulb = LAMP + Vector((0, 0, desk_things.BULB))
        lights.point(bulb, 9 * lamp, 0.06)
        lights.spot(
            bulb + Vector((-0.1, -0.2, 0.1)), (0.06, 0, DESK), 27 * lamp, 105, 0.9, 0.06, (1, 0.72, 0.42)
        )
    lights.sun(SUNBEAM, hour.sun[0], 1.2, hour.sun[1])
    lights.area(WINDOW + Vector((0, -0.3, 0.7)), (-0.6, 0.6, DESK), hour.window[0], 1.1, hour.window[1])
    lights.area((1.9, 0.2, 2.0), (-0.2, 1.9, 0.9), hour.fill[0], 1.4, hour.fill[1])


def _sunbeams():
    """Shafts of lit dust from the window."""
    air = m.mist("#ffd590", 0.42)
    for x, z, radius in (
        (0.2, 0.3, 0.15),
        (-0.1, 0.55, 0.1),
        (0.1, 0.95, 0.17),
        (-0.2, 1.1, 0.08),
        (-0.1, 1.35, 0.12),
    ):
        pane = [WINDOW + Vector((x + a, 0, z + b)) for a, b in s.circle(radius, sides=16)]
        stage.only_seen(s.loft([pane, [corner + SUNBEAM * 1.2 for corner in pane]], air))


def _sun_on_the_desk():
    """From a second window, out of sight to the right, with the shadows of its bars."""
    source, target = Vector((2.5, -0.25, 2.5)), Vector((0, 0, DESK))
    lights.spot(source, target, 2700, 27, 0.25, 0.006, (1, 0.82, 0.56))
    bars = [s.box((0.016, 0.004, 0.8), m.oak(), at=(x, 0, 0)) for x in (-0.075, 0.085)]
    bars += [s.box((0.8, 0.004, 0.014), m.oak(), at=(0, 0, z)) for z in (-0.07, 0.085)]
    grille = stage.unseen(s.group(bars, at=source.lerp(target, 0.4)))
    grille.rotation_euler = (target - source).to_track_quat("Y", "Z").to_euler()


def reading_room(book, hour=NIGHT, lamp=None):
    """The room, lit, with `book` on the stand. `lamp` turns the lamp down from what the hour asks."""
    s.group(book).matrix_basis = STAND
    _shell()
    _outdoors(hour)
    _desk()
    _light(hour, hour.lamp if lamp is None else lamp)
    if hour is MORNING:
        _sunbeams()
        _sun_on_the_desk()
