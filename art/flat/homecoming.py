"""The three pictures in which the second page draws the reader in and becomes the reading room."""

import numpy as np
from canvas import Canvas, noise
from engraver import MORNING, NIGHT, PRINTS, engrave, pixels
from scipy import ndimage

SCREEN = (480, 320)
MARGIN = 22


def _screen(colours):
    c = Canvas(*SCREEN)
    target = np.ndarray((*c.shape, 4), np.uint8, c.get_target().get_data())
    target[..., 2::-1], target[..., 3] = np.rint(np.clip(colours, 0, 1) * 255), 255
    c.get_target().mark_dirty()
    return c


def _blend(below, above, share):
    return below + (above - below) * np.clip(share, 0, 1)[..., None]


def pictures():
    plate, paper = engrave(MORNING), np.array(PRINTS[MORNING][1])
    x, y = Canvas(*SCREEN).grid()
    inwards = np.minimum(np.minimum(x, SCREEN[0] - x), np.minimum(y, SCREEN[1] - y))
    outwards = np.hypot(x / SCREEN[0] - 0.5, y / SCREEN[1] - 0.5) + 0.035 * noise(x.shape, 22, 1)

    page = _blend(paper, plate, inwards - MARGIN)
    page = _blend(page, np.array(PRINTS[MORNING][0]), 2 - 3 * np.abs(inwards - MARGIN + 3))
    torn = inwards - 6 + 1.3 * noise(x.shape, 7, 2) + 0.4 * noise(x.shape, 1.5, 3)
    yield "img/item/item_book15.jpg", _screen(_blend(np.array((0.06, 0.04, 0.03)), page, torn * 2))

    # The room soaks through the ink from the middle, behind a rim of light.
    room = pixels(NIGHT)
    for name, reach in (("book16", 0.2), ("book17", 0.46)):
        rim = ndimage.gaussian_filter(np.exp(-(((outwards - reach) / 0.05) ** 2)), 6)
        soaked = _blend(plate, room, (reach - outwards) / 0.1 + 0.5)
        yield f"img/item/item_{name}.jpg", _screen(_blend(soaked, np.array((1, 0.82, 0.45)), 0.8 * rim))
