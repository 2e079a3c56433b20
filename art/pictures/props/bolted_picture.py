"""The picture that is bolted over a recess in wall C. The origin is its middle, on the wall."""

import math
import random

from mathutils import Vector, noise

from kit import materials as m, shapes as s
from props import paintings, wall_box

WIDTH, HEIGHT, BORDER = 0.79, 0.8, 0.085
RECESS = (-0.3, 0.36, -0.36, 0.33)  # left, right, bottom, top
RECESS_DEPTH = 0.2
BOLTS = ((-0.346, -0.073, 0.037), (-0.346, -0.073, -0.043))
SIGNS = "♦♜♥♟"

BOX = wall_box.Build(
    size=(0.455, 0.16, 0.41),
    switch=(0.176, 0.007),
    lamp=(0.17, 0.1),
    controls=1.1,
    plate=(-0.147, -0.122),
    plate_width=0.095,
)
BOX_PLACE = Vector((0.024, 0.19, -0.014))
LEDGE = -0.172  # a board inside the box
PLATE = BOX_PLACE + Vector((BOX.plate[0], -BOX.size[1] - 0.01, BOX.plate[1]))


def picture(angle=0, bolts=(1, 2)):
    """It swings out by `angle` on hinges at its right; `bolts` are those still in."""
    hinge = (WIDTH / 2 + 0.004, -0.012, 0)
    knuckles = [
        s.cylinder(0.009, 0.028, m.brass(0.4, 0.5, 2), at=(*hinge[:2], z + step))
        for z in (-0.26, 0.26)
        for step in (-0.029, 0, 0.029)
    ]
    steel = m.steel(0.33, 0.35, 4)
    leaf = s.group(
        s.place(paintings.boat_painting(WIDTH, HEIGHT, BORDER), (0, -0.004, 0)),
        _strap(),
        [s.bolt(0.0175, steel, 23 * number, at=BOLTS[number - 1]) for number in bolts],
    )
    return s.group(s.rotate(leaf, (0, 0, angle), about=hinge), knuckles)


def recess(dirty=False, door=0, **box_state):
    """The lined hole with the wall box in it. The wall needs the opening RECESS."""
    left, right, bottom, top = RECESS
    boards, deep, lining = m.grey_wood(1.6), (-0.002, RECESS_DEPTH), 0.014
    fitting = s.group(wall_box.plate(SIGNS, BOX.plate_width), dirty and _dirt())
    sockets = [
        s.group(
            s.torus(0.011, 0.004, m.iron(scale=3), axis="y"),
            s.cylinder(0.01, 0.002, m.plain("#050403", 1), axis="y"),
            at=(x, 0, z),
        )
        for x, _, z in BOLTS
    ]
    middle = ((left + right) / 2, RECESS_DEPTH - 0.008, (bottom + top) / 2)
    return s.group(
        [s.span((x, x + lining), deep, (bottom, top), boards) for x in (left, right - lining)],
        [
            s.span((left + lining, right - lining), deep, (z, z + lining), boards)
            for z in (bottom, top - lining)
        ],
        s.box((right - left, 0.01, top - bottom), m.brick("#523a32", "#55504a", 1.3), at=middle, grain="x"),
        sockets,
        s.span((-0.17, 0.15), (0.05, 0.18), (LEDGE - 0.02, LEDGE), m.dark_wood(2)),
        wall_box.wall_box(fitting, BOX, door, at=BOX_PLACE, **box_state),
    )


def _strap():
    """An iron bar let into the frame, with the two bolt holes."""
    x, y, _ = BOLTS[0]
    holes = [s.circle(0.0105, (0, z)) for *_, z in BOLTS]
    threads = [
        s.torus(0.0102, 0.0012, m.steel(0.35), axis="y", at=(0, depth, z))
        for *_, z in BOLTS
        for depth in (-0.016, -0.0135)
    ]
    shadows = [
        s.cylinder(0.011, 0.001, m.plain("#040303", 1), axis="y", at=(0, -0.011, z)) for *_, z in BOLTS
    ]
    iron = m.painted_steel("#2c2e31", 0.45, 4, "#6a4a36", 0.5)
    bar = s.outline(s.rounded(0.06, 0.2, 0.022, (0, -0.003)), 0.036, iron, holes, 0.003)
    return s.group(bar, threads, shadows, at=(x, y + 0.018, 0))


def _dirt():
    def crust(u, v):
        return 0.0005 * noise.fractal(Vector((u * 14, v * 9, 0)), 0.8, 2, 4)

    return s.decal(
        0.112, 0.067, _draw_dirt, (112, 67), 1200, rough=0.95, lift=crust, steps=110, at=(0.004, -0.0042, 0)
    )


def _draw_dirt(context):
    """Thick enough in the middle to hide the signs altogether, and thinning out to specks."""
    chance = random.Random(13)
    context.set_source_rgb(0.22, 0.18, 0.13)
    for point in s.rounded(80, 44, 10, (52, 35)):
        context.line_to(*point)
    context.fill()
    for _ in range(240):
        x, y = chance.uniform(5, 92), chance.uniform(3, 64)
        context.set_source_rgba(0.2, 0.16, 0.11, 0.16)
        context.set_line_width(chance.uniform(0.4, 3))
        context.move_to(x, y)
        context.rel_curve_to(4, -1, 8, 1, chance.uniform(6, 18), chance.uniform(-2, 2))
        context.stroke()
    for count, radius, alpha in ((900, 5, 0.5), (2600, 1.8, 0.4), (9000, 0.45, 0.55)):
        for _ in range(count):
            reach = 1 + (5 - radius) * 0.035 * chance.random()
            x, y = (chance.uniform(-1, 1) for _ in range(2))
            if x**4 + y**4 < 1:
                shade = chance.uniform(0.7, 1.4) + 0.7 * noise.noise(Vector((x * 4, y * 3, 0)))
                context.set_source_rgba(0.25 * shade, 0.205 * shade, 0.15 * shade, alpha)
                context.arc(
                    52 + x * 44 * reach, 34 + y * 26 * reach, radius * chance.uniform(0.3, 1), 0, math.tau
                )
                context.fill()
