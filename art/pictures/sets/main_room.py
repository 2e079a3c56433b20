"""The main room's shell: floor, ceiling, four walls, the nine globe lamps and the daylight.

Every wall is furnished in a frame of its own: the plaster at y = 0, the room towards -Y, x = 0 in the
middle and growing to the right. The room is built with the wall being faced in that frame, and `on_wall`
carries a neighbour's furniture to where it then belongs. The walls run A, B, C, D to the right.
"""

from kit import lights, materials as m, shapes as s, stage
from kit.camera import Camera

WALLS = "ABCD"
WIDTH = 4.6
HALF = WIDTH / 2
HEIGHT = 4.2
WALL_DEPTH = 0.2
WAINSCOT = 0.95
BEAM = (2.76, 3.0)
POST = 0.13
LAMP_HEIGHT = 2.3
LAMP_REACH = 0.17

# Light switch: the wall of its lamp, and the lamp's x there.
WALL_LAMPS = {
    6: ("A", -1.22),
    1: ("A", 1.22),
    2: ("B", -1.18),
    3: ("B", 1.22),
    4: ("C", -1.7),
    9: ("C", 1.7),
    8: ("D", -1.22),
    7: ("D", 1.22),
}
CEILING_SWITCH = 5
CEILING_LAMP = (0, -1.3, HEIGHT)  # in wall C's frame


def room(facing, lamps=(), openings=None, omit="", daylight=1.0, hung=range(1, 10)):
    """The empty, lit room; `lamps` are the light switches that are on.

    `openings` maps a wall to its holes, each (left, right, bottom, top). `omit` names walls to leave out,
    and may hold "^" for the ceiling and "_" for the floor. Only the lamps in `hung` are built.
    """
    for name in WALLS:
        if name not in omit:
            on_wall(name, facing, wall((openings or {}).get(name, ())))
    if "_" not in omit:
        on_wall("B", facing, floor())
    if "^" not in omit:
        on_wall("C", facing, ceiling())
    for switch in hung:
        if switch == CEILING_SWITCH:
            on_wall("C", facing, s.place(ceiling_lamp(switch in lamps), CEILING_LAMP))
        else:
            name, x = WALL_LAMPS[switch]
            on_wall(name, facing, s.place(wall_lamp(switch in lamps), (x, 0, LAMP_HEIGHT)))
    if daylight:
        light(facing, daylight)


def on_wall(name, facing, *things):
    """Groups things built in the frame of wall `name`, placed for a room that is built `facing` a wall."""
    quarter_turns = WALLS.index(name) - WALLS.index(facing)
    return s.rotate(s.group(things), (0, 0, -90 * quarter_turns), about=(0, -HALF, 0))


def overview_camera():
    """Sees the faced wall at 80 units to the metre, x = 0 at 240 and the floor's edge at 240."""
    return Camera((0, -4, 1.5), (0, 0, 1.5), lens=24, centre=(240, 120))


def light(facing, strength=1.0):
    """Cold light from wall A's high window, and a warmer fill from behind the viewer."""
    window = lights.area((0, -0.3, 3.55), (0, -3, 0.8), 100 * strength, (1.5, 0.7), lights.COLD, spread=150)
    on_wall("A", facing, window)
    side = -1 if facing == "D" else 1
    lights.area((side * 0.9, -3.3, 2.9), (0, 0, 1.0), 38 * strength, 1.3, lights.SOFT, spread=140)


def floor():
    """Boards that run towards y = 0."""
    boards = s.planks(WIDTH, WIDTH, floor_wood(), board=0.15, length=1.9, gap=0.004)
    return s.place(boards, (0, -HALF, 0), s.FLAT)


def floor_wood():
    return m.wood("#3a2615", "#96704a", rough=0.42, wear=0.25)


def ceiling(holes=()):
    """Boards over joists that run towards y = 0. `holes` are (left, right, far y, near y)."""
    wood, count = m.wood("#4a3826", "#9c8262", rough=0.7), 26
    boards = []
    for index in range(count):
        x = (-HALF + WIDTH * index / count + 0.002, -HALF + WIDTH * (index + 1) / count - 0.002)
        gaps = [sorted(hole[2:]) for hole in holes if hole[0] < sum(x) / 2 < hole[1]]
        boards += [s.span(x, y, (HEIGHT, HEIGHT + 0.03), wood, grain="y") for y in runs(-WIDTH, 0, gaps)]
    joists = [
        s.span((x - 0.06, x + 0.06), (-WIDTH, 0), (HEIGHT - 0.14, HEIGHT), m.dark_wood(), bevel=0.008)
        for x in (-0.85, 0.85)
    ]
    return s.group(boards, joists)


def wall(openings=()):
    """Plaster, wainscot, beams and the left corner's post, with holes (left, right, bottom, top)."""
    edge = HALF + WALL_DEPTH
    holes = [_corners(left, right, bottom or -0.05, top) for left, right, bottom, top in openings]
    plaster = s.outline(
        _corners(-edge, edge, -0.2, HEIGHT + 0.2), WALL_DEPTH, m.plaster(), holes, at=(0, WALL_DEPTH / 2, 0)
    )
    timber = m.dark_wood()
    return s.group(
        plaster,
        [_wainscot(*run) for run in runs(-HALF, HALF, _crossing(openings, 0, WAINSCOT))],
        [_beam(run) for run in runs(-HALF, HALF, _crossing(openings, *BEAM))],
        s.span((-HALF, HALF), (-0.07, 0), (HEIGHT - 0.16, HEIGHT), timber, bevel=0.008),
        s.span((-HALF, -HALF + POST), (-POST, 0), (0, HEIGHT), timber, bevel=0.01),
        s.span((-HALF, -HALF + POST + 0.015), (-POST - 0.015, 0), (0, 0.17), timber, bevel=0.008, grain="z"),
    )


def wall_lamp(lit=False):
    """A globe under a brass arm; the origin is on the wall, level with the globe's centre."""
    brass = m.brass()
    rose = [
        (0.062, 0),
        (0.062, 0.008),
        (0.05, 0.012),
        (0.046, 0.02),
        (0.02, 0.03),
        (0.014, 0.045),
        (0, 0.045),
    ]
    arm = [
        (0, -0.02, 0.12),
        (0, -0.07, 0.12),
        (0, -0.09, 0.21),
        (0, -LAMP_REACH, 0.21),
        (0, -LAMP_REACH, 0.11),
    ]
    return s.group(
        s.lathe(rose, brass, axis="y", at=(0, 0, 0.12)),
        s.tube(s.smooth(arm), 0.008, brass),
        s.place(_globe(lit, 0.082, 13), (0, -LAMP_REACH, 0)),
    )


def ceiling_lamp(lit=False):
    """A globe on a short stem; the origin is on the ceiling."""
    rose = [(0.11, 0), (0.11, -0.012), (0.085, -0.02), (0.07, -0.04), (0.02, -0.06), (0.012, -0.16)]
    return s.group(s.lathe(rose, m.brass()), s.place(_globe(lit, 0.11, 16), (0, 0, -0.29)))


def _globe(lit, radius, watts):
    glass = m.emission("#ffd9a4", 9) if lit else m.plain("#e4e2da", 0.18)
    # The lamp inside gives the light; sampling the glass as well would only add noise.
    glass.cycles.sample_as_light = False
    globe = s.sphere(radius, glass)
    cap = [(0.62, 0.72), (0.66, 0.8), (0.58, 0.9), (0.5, 1.12), (0.22, 1.25), (0.16, 1.45), (0, 1.45)]
    return s.group(
        stage.shadowless(globe) if lit else globe,
        s.lathe([(r * radius, height * radius) for r, height in cap], m.brass()),
        lit and lights.point((0, 0, 0), watts, radius * 0.7),
    )


def _wainscot(left, right):
    teal, x = m.teal(), (left, right)
    return s.group(
        s.planks(right - left, WAINSCOT, teal, board=0.105, gap=0.004, at=(sum(x) / 2, -0.02, WAINSCOT / 2)),
        s.span(x, (-0.038, 0), (0, 0.13), teal, bevel=0.006),
        s.span(x, (-0.03, 0), (0.13, 0.15), teal, bevel=0.008),
        s.span(x, (-0.032, 0), (WAINSCOT - 0.07, WAINSCOT - 0.02), teal, bevel=0.006),
        s.span(x, (-0.05, 0), (WAINSCOT - 0.022, WAINSCOT + 0.004), teal, bevel=0.009),
    )


def _beam(run):
    pegs = [
        s.cylinder(0.013, 0.02, m.oak(), axis="y", at=(x, -0.1, z))
        for x in (run[0] + 0.24, run[1] - 0.24)
        for z in (BEAM[0] + 0.07, BEAM[1] - 0.07)
    ]
    return s.group(s.span(run, (-0.1, 0), BEAM, m.dark_wood(0.8), bevel=0.012), pegs)


def _corners(left, right, bottom, top):
    return [(left, bottom), (right, bottom), (right, top), (left, top)]


def _crossing(openings, low, high):
    return [(left, right) for left, right, bottom, top in openings if bottom < high and top > low]


def runs(start, end, gaps):
    """What is left of a range when gaps are taken out of it."""
    stops = [start, *(side for gap in sorted(gaps) for side in gap), end]
    return [(a, b) for a, b in zip(stops[::2], stops[1::2]) if b - a > 0.01]
