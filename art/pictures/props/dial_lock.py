"""The wooden box's lock: three sliding strips of numerals, their step buttons and a slider, under a cover."""

import math
import random

import cairo
import numpy as np

from kit import materials as m, shapes as s, stage, textures
from props import signs
from props.patina import patina

# The lock is laid out in the content units of its close-up, where the game fixes strips and buttons.
UNIT = 1 / 1080
CENTRE = (265, 138)
SIZE = (290 * UNIT, 180 * UNIT)
FACE = -0.008
RIM = -0.022
WINDOW_X = 238
ROWS = (88, 129.3, 170.5)
BUTTONS = [(x, y) for y in (88, 131.5, 175.5) for x in (192.5, 291.7)]
SLIDER = (360, 138.5)
STRIP = (332, 39)
CELL = 42
LETTERS = ("ketbnrw", "dohuamg", "plsycfi")
# Where a cell's letter lies from the cell's middle, with y down, and how it is cut.
LETTER_AT = (11, 2)
LETTER_SIZE, LETTER_FONT = 19, "DejaVu Sans Mono"
# How far the grime over a letter reaches each way from the letter's middle.
SMEAR = (12.5, 15)
GRIME_PIXELS = 4


def on_face(x, y, depth=FACE):
    return (x - CENTRE[0]) * UNIT, depth, (CENTRE[1] - y) * UNIT


def _patch(x, y, width, height, radius=2):
    return s.rounded(width * UNIT, height * UNIT, radius * UNIT, on_face(x, y)[::2])


def _brass():
    return m.brass(0.38, 0.4, 1.8)


def _arrow(radius, pointing, **where):
    corners = s.circle(radius * UNIT, sides=3, start=pointing)
    return s.outline(corners, 0.0004, m.plain("#1a140e", 0.8), **where)


def _shade(context):
    """The shadow that the window's edge throws on the strip."""
    for line, depth in (((0, 0, 0, 7), 0.7), ((0, 0, 7, 0), 0.75), ((62, 0, 55, 0), 0.65)):
        fading = cairo.LinearGradient(*line)
        fading.add_color_stop_rgba(0, 0, 0, 0, depth)
        fading.add_color_stop_rgba(1, 0, 0, 0, 0)
        context.set_source(fading)
        context.paint()


def _window(y):
    """A real hole, through which the game shows the strip, and the frame round the centre cell."""
    return [
        stage.hole(
            s.box((66 * UNIT, 0.0002, 40 * UNIT), m.plain("#000000"), 0, at=on_face(WINDOW_X, y, -0.005))
        ),
        s.decal(62 * UNIT, 37 * UNIT, _shade, (62, 37), 200, at=on_face(WINDOW_X, y, -0.0058)),
        s.outline(
            _patch(WINDOW_X, y, 47, 40, 3),
            0.0016,
            m.steel(0.4, 0.2, 3),
            [_patch(WINDOW_X, y, 42, 35, 2)],
            at=(0, FACE - 0.0005, 0),
        ),
    ]


def _step_button(index, pressed):
    finish = m.plastic("#8d8470" if pressed else "#e3d9bf", 0.3)
    cap = s.group(
        s.box((17 * UNIT, 0.008, 27 * UNIT), finish, bevel=0.002),
        _arrow(6, 0 if index % 2 else 180, at=(0, -0.004, 0)),
    )
    return s.place(cap, on_face(*BUTTONS[index], FACE + (0.0045 if pressed else 0.001)))


def _slider():
    grip = [
        s.box((36 * UNIT, 0.002, 0.002), m.steel(0.35, scale=3), at=(0, -0.005, z * UNIT))
        for z in (15, 10.5, 6)
    ]
    knob = s.box((46 * UNIT, 0.009, 44 * UNIT), m.steel(0.4, 0.25, 3), bevel=0.003)
    arrow = _arrow(10, 270, at=(0, -0.0046, -6 * UNIT))
    return stage.tag(s.group(knob, grip, arrow, at=on_face(*SLIDER, FACE - 0.0053)), "slider")


def _row_mark(row):
    def draw(context):
        context.set_source_rgb(0.93, 0.88, 0.72)
        signs.mark(context, list(signs.ROW_MARKS)[row], 50, 50, 62)

    return s.group(
        s.cylinder(17 * UNIT, 0.001, m.plain("#16202c", 0.4), axis="y"),
        s.torus(17 * UNIT, 0.001, m.brass(scale=3), axis="y", at=(0, -0.0004, 0)),
        s.decal(36 * UNIT, 36 * UNIT, draw, pixels=300, at=(0, -0.0006, 0)),
        at=on_face(156, ROWS[row]),
    )


def _works(pressed, slider):
    holes = [
        *(_patch(WINDOW_X, y, 60, 36) for y in ROWS),
        *(_patch(*place, 19.5, 29.5, 3) for place in BUTTONS),
        _patch(SLIDER[0], 150, 14, 58, 7),
    ]
    screws = [
        s.screw(5 * UNIT, m.steel(0.4, 0.4, 4), x * 3 + y, at=on_face(x, y))
        for x in (140, 390)
        for y in (62, 213)
    ]
    return [
        s.outline(s.rounded(*SIZE, 0.008), 0.002, _brass(), holes, at=(0, FACE + 0.001, 0)),
        s.box((SIZE[0] - 0.004, 0.001, SIZE[1] - 0.004), m.plain("#080706", 1), at=(0, -0.001, 0)),
        [_window(y) for y in ROWS],
        [_step_button(index, pressed) for index in range(len(BUTTONS))],
        [_row_mark(row) for row in range(len(ROWS))],
        slider and _slider(),
        screws,
        s.outline(_patch(SLIDER[0], 143, 68, 112, 8), 0.0012, m.iron(scale=3), [holes[-1]], at=(0, FACE, 0)),
    ]


def _cover():
    keyhole = s.arc(6.5 * UNIT, -58, 238, (0, 7 * UNIT)) + [
        (-5.5 * UNIT, -15 * UNIT),
        (5.5 * UNIT, -15 * UNIT),
    ]
    escutcheon = s.group(
        s.outline(s.rounded(44 * UNIT, 66 * UNIT, 21 * UNIT), 0.004, m.steel(0.4, 0.35, 3), [keyhole]),
        s.box((0.02, 0.0004, 0.036), m.plain("#030202", 1), 0, at=(0, -0.0003, 0)),
        [s.screw(3 * UNIT, m.steel(), z * 9, at=(0, -0.002, z * UNIT)) for z in (-24, 24)],
        at=on_face(170, 138, -0.002),
    )
    beads = [
        s.tube(
            [(x, -0.002, z) for x, z in s.rounded(SIZE[0] - inset, SIZE[1] - inset, 0.006)],
            wire,
            _brass(),
            closed=True,
        )
        for inset, wire in ((0.016, 0.0016), (0.026, 0.0007))
    ]
    straps = [
        [
            s.outline(_patch(362, y, 94, 20, 10), 0.005, m.iron(scale=3), at=(0, -0.003, 0)),
            [s.rivet(4 * UNIT, m.brass(scale=3), at=on_face(x, y, -0.0055)) for x in (328, 358, 388)],
        ]
        for y in (90, 186)
    ]
    plate = s.outline(s.rounded(*SIZE, 0.008), 0.004, _brass())
    aged = [patina(*SIZE, 0.008, dirt=0.7, at=(0, y, 0)) for y in (-0.00205, 0.00205)]
    return s.group(plate, aged, beads, straps, escutcheon, at=(0, RIM - 0.002, 0))


def dial_lock(angle=0, pressed=False, slider=True):
    """Its back is centred on the origin. `angle` swings the cover; `pressed` holds all six buttons in."""
    inside = s.rounded(SIZE[0] - 0.01, SIZE[1] - 0.01, 0.005)
    hinge = (SIZE[0] / 2 + 0.003, RIM - 0.002, 0)
    return s.group(
        s.outline(s.rounded(*SIZE, 0.008), -RIM, m.iron(scale=3), [inside], at=(0, RIM / 2, 0)),
        [s.cylinder(0.005, 0.03, m.iron(scale=3), at=(*hinge[:2], z * UNIT)) for z in (-48, 48)],
        angle and _works(pressed, slider),
        s.rotate(_cover(), (0, 0, angle), about=hinge),
    )


def _cell_x(index):
    """The middle of a cell, in the strip's drawing units from its left edge."""
    return STRIP[0] / 2 + (index - 3) * CELL


def _smeared(row):
    """Grime wiped across the painted strip beside each numeral, where the letters lie.

    The paint between the smears stays bare, so that the dirt reads as something lying on the strip. The
    middle of each smear is opaque: no trace of its letter shows until the brush thins it.
    """

    def draw(context):
        chance = random.Random(f"grime {row}")
        tone, cover = _grime(row, chance)
        if not _hides_letters(row, cover):
            raise ValueError(f"the grime of strip {row + 1} leaves a letter showing")
        size = cover.shape[::-1]
        pixels = np.dstack([tone[..., 2 - channel] * cover for channel in range(3)] + [cover])
        data = np.ascontiguousarray(np.round(pixels * 255), np.uint8)
        sheet = cairo.ImageSurface.create_for_data(memoryview(data), cairo.FORMAT_ARGB32, *size)
        context.save()
        context.scale(1 / GRIME_PIXELS, 1 / GRIME_PIXELS)
        context.set_source_surface(sheet)
        context.paint()
        context.restore()
        for index in range(len(LETTERS[row])):
            _flecks(context, chance, _cell_x(index) + LETTER_AT[0], STRIP[1] / 2 + LETTER_AT[1])

    return draw


def _field(seed, feature, stretch, shape):
    """Noise of unit deviation, `feature` units across and `stretch` times longer along the strip."""
    field = textures.noise(seed, feature * GRIME_PIXELS, stretch)
    return np.tile(field, (2, 2))[: shape[0], : shape[1]]


def _grime(row, chance):
    """The colour and cover of the grime over the whole strip, row by row of pixels."""
    shape = tuple(round(side * GRIME_PIXELS) for side in STRIP[::-1])
    y, x = ((np.arange(count) + 0.5) / GRIME_PIXELS for count in shape)
    y, x = y[:, None], x[None, :]
    reach = np.full(shape, np.inf)
    for index in range(len(LETTERS[row])):
        middle = (_cell_x(index) + LETTER_AT[0] + chance.uniform(-0.5, 0.5), STRIP[1] / 2 + LETTER_AT[1])
        # Wiped one way or the other, so that each smear trails further on one side.
        trail = chance.uniform(0, 2.5)
        across = SMEAR[0] + np.where((x < middle[0]) == chance.choice((True, False)), trail, 0)
        down = SMEAR[1] * chance.uniform(0.95, 1.05)
        here = ((np.abs(x - middle[0]) / across) ** 3 + (np.abs(y - middle[1]) / down) ** 3) ** (1 / 3)
        reach = np.minimum(reach, here)
    # The edges are ragged and streaked along the strip; the middle, over the letter, is left whole.
    ragged = 0.25 * _field(30 + row, 5, 4, shape) + 0.08 * _field(33 + row, 0.8, 1, shape)
    edge = np.clip((reach - 0.7) / 0.2, 0, 1)
    cover = np.clip((0.9 - reach + edge * ragged) / 0.15, 0, 1)
    film = np.clip(0.12 * _field(42 + row, 6, 2, shape), 0, 0.15)
    shade = np.clip(0.5 + 0.3 * _field(36 + row, 3, 4, shape) + 0.15 * _field(39 + row, 0.6, 2, shape), 0, 1)
    dusty, dark = np.array((0.5, 0.45, 0.38)), np.array((0.27, 0.23, 0.19))
    tone = dusty + (dark - dusty) * shade[..., None]
    return tone, np.maximum(cover**1.5, film)


def _hides_letters(row, cover):
    """Whether the grime is whole over the ink of every letter, with a unit to spare all round."""
    measure = cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 1, 1))
    # Measured large, as `shapes.text` lays them, so that hinting does not round the ink.
    measure.scale(200, 200)
    measure.select_font_face(LETTER_FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    measure.set_font_size(1)
    for index, letter in enumerate(LETTERS[row]):
        ink = measure.text_extents(letter)
        middle = (_cell_x(index) + LETTER_AT[0], STRIP[1] / 2 + LETTER_AT[1])
        reach = (ink.width * LETTER_SIZE / 2 + 1, ink.height * LETTER_SIZE / 2 + 1)
        x, y = (
            slice(math.floor((centre - half) * GRIME_PIXELS), math.ceil((centre + half) * GRIME_PIXELS))
            for centre, half in zip(middle, reach)
        )
        if cover[y, x].min() < 1:
            return False
    return True


def _flecks(context, chance, x, y):
    """Grit caught in the grime, darker and lighter than it."""
    for _ in range(70):
        signs.colour(context, chance.choice(("#231d17", "#2e261e", "#7d6e58")), chance.uniform(0.3, 0.8))
        signs.ring_path(
            context,
            x + chance.gauss(0, SMEAR[0] * 0.35),
            y + chance.gauss(0, SMEAR[1] * 0.3),
            chance.uniform(0.15, 0.5),
        )
        context.fill()


def _crust(row):
    """Lumps of dried dirt in the middle of each smear, which catch the light."""
    chance = random.Random(f"crust {row}")
    clod = s.sphere(UNIT, m.stone("#6a5c4a", 8), 0.35, 8, axis="y", at=(0, 0.001, 0))
    lumps = []
    for index in range(len(LETTERS[row])):
        x = (index - 3) * CELL + LETTER_AT[0]
        for _ in range(12):
            place = (
                (x + chance.gauss(0, SMEAR[0] * 0.35)) * UNIT,
                -0.0002,
                (-LETTER_AT[1] + chance.gauss(0, SMEAR[1] * 0.3)) * UNIT,
            )
            lumps.append(s.copy(clod, place, scale=(chance.uniform(0.4, 1.4), 1, chance.uniform(0.3, 0.9))))
    return [clod, *lumps]


def strip(row, dirty=False):
    """One strip with its face at y = 0. The dirt buries the engraved letters but not the raised numerals."""
    width, height = (side * UNIT for side in STRIP)
    cells = []
    for index, letter in enumerate(LETTERS[row]):
        x = (index - 3) * CELL * UNIT
        cells += [
            s.text(
                str(index + 1), 27 * UNIT, m.metal("#ecc77e", 0.5, scale=4), 0.004, at=(x - 9.5 * UNIT, 0, 0)
            ),
            s.text(
                letter,
                LETTER_SIZE * UNIT,
                m.plain("#f3eee0"),
                0.0001,
                LETTER_FONT,
                at=(x + LETTER_AT[0] * UNIT, 0, -LETTER_AT[1] * UNIT),
            ),
        ]
    joints = [
        s.box((0.0008, 0.0001, height), m.plain("#050505"), 0, at=((index - 3.5) * CELL * UNIT, 0, 0))
        for index in range(8)
    ]
    return s.group(
        s.box(
            (width * 1.1, 0.004, height * 1.2),
            m.painted_steel("#27323d", 0.12, 4, "#6b5a3a"),
            at=(0, 0.002, 0),
        ),
        cells,
        joints,
        dirty
        and [s.decal(width, height, _smeared(row), STRIP, 1600, rough=1, at=(0, -0.0002, 0)), _crust(row)],
    )
