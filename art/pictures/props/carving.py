"""A small limewood relief in a gabled frame: a reader asleep over a book, under the moon."""

import cairo
import numpy as np
from PIL import Image
from scipy import ndimage

from kit import materials as m, shapes as s, textures
from props import signs

WIDTH, HEIGHT = 0.3, 0.2
SHAPE = (150, 100)
FINE = 6  # samples to the unit of SHAPE
UNIT = WIDTH / SHAPE[0]


def carving(steps=40, **where):
    """Its back is centred on the origin. Seen closely, it needs some 400 `steps` across."""
    heights = _relief()
    rows, columns = heights.shape

    def lift(u, v):
        return UNIT * heights[round((1 - v) * (rows - 1)), round(u * (columns - 1))]

    panel = s.sheet(WIDTH, HEIGHT, _limewood(heights), lift=lift, steps=steps, at=(0, -0.02, 0))
    panel.data.use_auto_smooth = False
    panel.modifiers.clear()
    return s.group(panel, _frame(), **where)


def _frame():
    oak, x, z = m.oak(3.5, wear=0.3), WIDTH / 2, HEIGHT / 2
    column = [(0.017, -z), (0.017, 0.02 - z), (0.009, 0.026 - z), (0.014, -0.04), (0.009, z - 0.03)]
    column += [(0.014, z - 0.024), (0.01, z - 0.018), (0.017, z - 0.01), (0.017, z)]
    return [
        s.outline(
            [(-x - 0.04, -z), (x + 0.04, -z), (x + 0.04, z), (0, z + 0.15), (-x - 0.04, z)], 0.036, oak
        ),
        [s.lathe(column, oak, at=(side * (x + 0.016), -0.04, 0)) for side in (-1, 1)],
        [s.box((WIDTH + 0.1, 0.066, 0.018), oak, at=(0, -0.033, side * (z + 0.008))) for side in (-1, 1)],
        [
            s.box(
                (0.3, 0.08, 0.018),
                m.dark_wood(3),
                at=(side * 0.115, -0.04, z + 0.088),
                turn=(0, side * 36, 0),
            )
            for side in (-1, 1)
        ],
        s.outline(
            [(-0.17, 0), (-0.1, -0.035), (-0.03, -0.04), (0, -0.08), (0.03, -0.04), (0.1, -0.035), (0.17, 0)],
            0.05,
            oak,
            at=(0, 0, -z - 0.016),
        ),
        s.torus(0.022, 0.005, oak, axis="y", at=(0, -0.018, z + 0.065)),
    ]


def _mask(trace):
    surface = cairo.ImageSurface(cairo.FORMAT_A8, SHAPE[0] * FINE, SHAPE[1] * FINE)
    context = cairo.Context(surface)
    context.scale(FINE, FINE)
    trace(context)
    context.fill()
    return np.ndarray((SHAPE[1] * FINE, SHAPE[0] * FINE), np.uint8, surface.get_data()) > 127


def _blob(*points):
    return lambda context: signs.path(context, [tuple(p) for p in s.smooth(points, closed=True)])


def _stroke(width, *points):
    return lambda context: signs.line(context, width, *[tuple(p) for p in s.smooth(points)])


def _block(left, top, right, bottom):
    return lambda context: context.rectangle(left, top, right - left, bottom - top)


def _mark(name, x, y, size):
    return lambda context: signs.ROW_MARKS[name](context, x, y, size)


# From the back to the front: the outline, the height of its edge, and how roundly it swells.
MASSES = (
    (_mark("moon", 126, 17, 19), 1, 2),
    (_block(0, 94, 150, 100), 4, 1),
    (_stroke(4, (21, 34), (26, 62), (27, 76), (23, 94)), 2, 2),
    (_stroke(3.5, (50, 76), (52, 94)), 2, 2),
    (_stroke(4.5, (26, 76), (54, 76)), 4, 2),
    (_stroke(5, (76, 62), (76, 94)), 1, 2),
    (_stroke(5, (132, 62), (132, 94)), 2, 2.5),
    (_block(72, 60, 136, 66), 3, 1),
    (_stroke(10, (40, 69), (66, 68), (68, 70), (63, 88)), 4, 4),
    (_blob((56, 86), (67, 86), (78, 91), (77, 95), (56, 95)), 5, 3),
    (_blob((27, 78), (28, 52), (44, 29), (66, 27), (76, 44), (58, 54), (54, 76)), 4, 7),
    (_block(66, 57, 141, 61), 7, 1),
    (_block(73, 55, 121, 57.5), 8, 1),
    (_blob((74, 56), (75, 50), (89, 47), (98, 53), (98, 56)), 7, 2.5),
    (_blob((97, 56), (97, 53), (106, 45), (119, 50), (120, 56)), 7, 2.5),
    (_block(128, 38, 133, 54), 3, 2.5),
    (_stroke(2.6, (124, 55.5), (137, 55.5)), 6, 1.3),
    (_blob((130.5, 26), (134.5, 36), (130.5, 38), (126.5, 36)), 3, 2),
    (_blob((67, 34), (76, 23), (91, 27), (96, 39), (88, 49), (72, 48)), 8, 5),
    (_blob((86, 39), (96, 41), (95, 45), (88, 45)), 10, 2),
    (_blob((65, 40), (67, 24), (82, 19), (97, 27), (98, 38), (88, 32), (78, 33), (73, 41)), 11, 3.5),
    (_stroke(9.5, (56, 37), (58, 53), (62, 53), (86, 50.5)), 11, 4),
    (_blob((86, 47), (95, 47), (102, 52), (94, 54), (86, 54)), 11, 2.2),
)
GROOVES = (
    _stroke(0.9, (82, 38), (84, 41.5), (88.5, 40.5)),
    _stroke(0.7, (80, 44.5), (83, 45.6)),
    *(
        _stroke(0.6, (72 + 4 * i, 24 - i % 3), (78 + 3.6 * i, 26), (79 + 4 * i, 31 + i * 0.6))
        for i in range(5)
    ),
    *(_stroke(0.6, (73 - i * 2, 26 + i), (71 - i * 1.5, 32), (73 - i * 2.5, 37)) for i in range(2)),
    *(
        _stroke(0.8, (47 - 3 * i, 38 + 6 * i), (42 - 3 * i, 50 + 4 * i), (48 - 5 * i, 66 + 2 * i))
        for i in range(3)
    ),
    *(_stroke(0.45, (103, 53.5 - i), (108, 51 - 1.4 * i), (117, 54 - i)) for i in (0, 1.4)),
    *(_stroke(0.5, (94, 49.5 + i), (99.5, 51.6 + i * 0.6)) for i in (0, 1.8)),
    *(_stroke(0.7, (x, 48.5), (x + 1.5, 52), (x, 55)) for x in (65, 69, 83)),
)


def _relief():
    """Heights in units, over a ground that shows the strokes of the gouge."""
    ground = 0.3 * np.abs(textures.noise(31, 22, 2.5, 5))
    heights = ground[: SHAPE[1] * FINE, : SHAPE[0] * FINE]
    for trace, edge, swell in MASSES:
        inside = _mask(trace)
        inset = np.minimum(ndimage.distance_transform_edt(inside) / FINE / (swell * 1.3), 1)
        heights = np.where(inside, np.maximum(heights, edge + swell * np.sqrt(1 - (1 - inset) ** 2)), heights)
    for trace in GROOVES:
        heights = heights - 0.8 * _mask(trace)
    return ndimage.gaussian_filter(heights, 1.8)


def _limewood(heights):
    """Rubbed pale where it stands proud, and dark with old wax in the hollows."""
    rows, columns = heights.shape
    proud = np.clip((heights - ndimage.gaussian_filter(heights, 9)) * 0.3, -0.45, 0.12)
    grain = 0.035 * textures.noise(32, 4, 25)[:rows, :columns]
    tone = np.clip(0.42 + 0.3 * np.minimum(heights / 3, 1) + 0.01 * heights + proud + grain, 0, 1)[..., None]
    colours = (48, 28, 14) + tone * (176, 152, 112)
    return m.picture(str(textures.store("carving", Image.fromarray(colours.astype(np.uint8)))), 0.5)
