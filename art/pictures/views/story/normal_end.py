"""The normal ending: tracks lead on from the door into snow that pales to the white of an empty page."""

import math

import numpy as np

from kit import lights, materials as m, shapes as s, stage
from kit.camera import Camera
from kit.view import view
from sets import outside

STRIDE, FIRST_STEP, STEPS = 0.4, 2.0, 26


def _way(y):
    """The x of the tracks, which bend from the lower left into the gap between the firs."""
    return -1.35 * math.exp(-(y - 2) / 4.5) + 0.22 * math.sin((y - 2.6) * 0.75) + 0.1


def _trodden(x, y):
    """How far the nearest footprint sinks the snow; a little is heaped around it."""
    step = round((y - FIRST_STEP) / STRIDE)
    along = FIRST_STEP + step * STRIDE
    across = x - _way(y) - (0.1 if step % 2 else -0.1)
    reach = math.hypot(across / (0.062 + 0.08 * (y - along)), (y - along) / 0.15)
    return 0.1 * math.exp(-(reach**6)) - 0.014 * math.exp(-(((reach - 1.3) / 0.3) ** 2))


def _ground():
    """The mesh is finest along the tracks."""
    across = np.sinh(np.linspace(-7.4, 7.4, 220)) * 0.12
    away = [*np.geomspace(1.5, FIRST_STEP + STEPS * STRIDE, 420), *np.geomspace(12.6, 120, 50)]
    rows = [[(x + _way(y), y) for x in across] for y in away]
    points = [[(x, y, outside.height_at(x, y) - _trodden(x, y)) for x, y in row] for row in rows]
    snow = s.loft(points, m.snow(), closed=False)
    snow.data.auto_smooth_angle = math.pi


@view(exposure=0.15, vignette=0.3)
def normal_end():
    outside.daylight(1.25)
    outside.forest(nearest=12)
    outside.sky()
    _ground()
    stage.only_seen(s.span((-150, 150), (9.5, 75), (-3, 9), m.mist("#c9d6f8", 0.04, 0.03), bevel=0))
    # The last of the house's lamplight, from the door behind.
    lights.spot((-1.6, -1.2, 0.8), (-0.4, 4, 0), 2000, 28, 0.9, 0.15, (1, 0.5, 0.16))
    Camera((0, 0.4, 1.6), (0, 10, 1.6), lens=26, centre=(240, 122))


normal_end.picture("scene/normal_end.jpg")
