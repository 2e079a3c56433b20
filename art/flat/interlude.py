"""The interlude: the reading room drained of colour and coming apart, with only the book left whole."""

import random
from pathlib import Path

import numpy as np
from canvas import Canvas, noise
from PIL import Image
from scipy import ndimage

SCENES = Path(__file__).resolve().parents[2] / "assets" / "img" / "scene"
SCREEN = (480, 320)
ASH, PAPER, VOID = np.array((0.9, 0.96, 1.02)), (0.72, 0.72, 0.69), (0.015, 0.017, 0.022)
# For each scene: the outline of what can be touched, which keeps its colour and its place.
BOOKS = {
    "title_room": ((216, 184), (352, 186), (362, 264), (203, 259)),
    "title_room_book": ((251, 96), (372, 96), (375, 178), (251, 178)),
}
# The tear lies over the comments, so it keeps below their bar.
COMMENT_BAR = 52


def _slipped(colours, chance, count, reach):
    """Bands of the picture pushed sideways by up to `reach` pixels."""
    result = colours.copy()
    for _ in range(count):
        top = chance.randrange(len(colours))
        band = np.s_[top : top + chance.choice((3, 5, 9, 16, 34))]
        result[band] = np.roll(colours[band], chance.randint(-reach, reach), 1) * chance.uniform(0.8, 1.3)
    return result


def _drained(room):
    grey = (room @ (0.4, 0.45, 0.15)) ** 0.72
    lines = 1 - 0.14 * (np.arange(len(grey)) // 3 % 2)[:, None]
    return (0.03 + 0.7 * grey * lines + 0.018 * noise(grey.shape, 0.9, 1))[..., None] * ASH


def _still(room, outline):
    book = Canvas(*SCREEN)
    book.polygon(*outline).filled((1, 1, 1))
    whole = ndimage.gaussian_filter(book.coverage(), 5)[..., None]
    aura = ndimage.gaussian_filter(book.coverage(), 45)[..., None] * (0.3, 0.22, 0.1)
    broken = _slipped(_drained(room), random.Random(7), 26, 30) + aura
    return broken + (room - broken) * whole


def _burst(room):
    chance = random.Random(2)
    grey = _drained(room) * 1.1
    fringed = np.dstack([np.roll(grey[..., channel], shift, 1) for channel, shift in enumerate((-14, 0, 14))])
    streaks = noise(grey.shape[:2], (1.2, 9), 3) * 0.09 + noise(grey.shape[:2], (5, 200), 4) * 0.08
    return _slipped(fringed, chance, 110, 170) + streaks[..., None] + 0.1


def _tear(y):
    """Left of this x the picture is gone."""
    return 112 - 0.12 * (y - COMMENT_BAR) - 125 * np.exp((COMMENT_BAR - y) / 22)


def _torn_away():
    """The picture as a page, with its left side and a corner torn off."""
    c = Canvas(*SCREEN)
    x, y = c.grid()
    left = (x - _tear(y)) / np.hypot(1, _tear(y + 0.5) - _tear(y - 0.5))
    corner = (480 - x) * 0.8 + (320 - y) - 52
    rough = 6 * noise(c.shape, 42, 5) + 1.8 * noise(c.shape, 9, 6) + 0.5 * noise(c.shape, 2, 7)
    inside = np.minimum(left, corner) + rough
    fibres = 2.6 + 1.3 * noise(c.shape, 16, 8) + 0.4 * noise(c.shape, 1, 9)
    c.wash(VOID, 0.5 * np.exp(-np.maximum(inside, 0) / 12))
    c.wash(PAPER, np.clip((fibres - inside) * 2, 0, 0.85))
    c.wash(VOID, np.clip(-inside * 3, 0, 1))
    _scraps(c)
    return c


def _scraps(c):
    """Shreds of the page adrift in the dark, smaller the further they have gone."""
    chance = random.Random(4)
    for _ in range(70):
        y, gone = chance.uniform(COMMENT_BAR + 30, 320), chance.random() ** 1.5
        size, shade = chance.uniform(1.5, 8) * (1.1 - gone), chance.uniform(0.1, 0.4) * (1.15 - gone)
        with c.at((_tear(y) - 14) * (1 - gone), y, size, chance.uniform(0, 360)):
            turns = np.linspace(0, 2 * np.pi, 7)[:-1]
            c.polygon(
                *((np.cos(a) * chance.uniform(0.5, 1.3), np.sin(a) * chance.uniform(0.3, 0.9)) for a in turns)
            )
            c.filled((shade,) * 3, keep=True)
            c.stroked((*PAPER, 0.7 * (1 - gone)), 0.4 / size)


def pictures():
    for name, outline in BOOKS.items():
        room = np.asarray(Image.open(SCENES / f"{name}.jpg")) / 255
        yield f"img/scene/{name}_noise0.jpg", Canvas(*SCREEN).covered(_still(room, outline))
        yield f"img/scene/{name}_noise.jpg", Canvas(*SCREEN).covered(_burst(room))
    yield "img/scene/black_kaketeru1.png", _torn_away()
