"""Grounds and frames: the paper windows that carry black text, the title's frame, curtain and light mask."""

import numpy as np

import glyphs
from canvas import (
    BLACK,
    BRASS,
    GOLD,
    IVORY,
    PAPER,
    SEPIA,
    TEAL,
    WHITE,
    WINE,
    Canvas,
    faded,
    noise,
    radial,
    vertical,
)

LANGUAGE_BUTTON = 65, 30


def _corners(c, margin):
    """Visits each corner in turn, with both axes pointing inwards."""
    right, bottom = c.width - margin, c.height - margin
    for x, y, turn in ((margin, margin, 0), (right, margin, 90), (right, bottom, 180), (margin, bottom, 270)):
        with c.at(x, y, turn=turn):
            yield


def _ruled_border(c, margin, paint):
    """A bookbinder's double rule with a leaf in each corner."""
    c.inset(margin).stroked(paint, 0.8)
    c.inset(margin + 2).stroked(paint, 0.3)
    for _ in _corners(c, margin + 2):
        c.polygon((1.5, 1.5), (7, 2.5, 9, 5, 10, 10), (5, 9, 2.5, 7, 1.5, 1.5))
        c.polygon((6, 1.8), (10, 0.8, 14, 1.5, 18, 3.2), (13, 4.6, 10, 4, 6, 1.8))
        c.polygon((1.8, 6), (0.8, 10, 1.5, 14, 3.2, 18), (4.6, 13, 4, 10, 1.8, 6))
        c.filled(paint)


def _depth(c):
    """Each pixel's distance from the border, with the corners rounded off."""
    x, y = c.grid()
    sides = np.stack([x, c.width - x, y, c.height - y])
    return (sides**-2.0).sum(axis=0) ** -0.5


def paper(width, height, bound=True):
    """An old page, by default on the teal cloth of its cover. Text may come within 10 units of its rim."""
    c = Canvas(width, height)
    c.inset(0.5, 4).filled(radial(width / 2, height / 2, width * 0.6, IVORY, PAPER))
    c.tint(
        SEPIA,
        0.2 * np.exp(-_depth(c) / 9) + 0.016 + 0.007 * noise(c.shape, 26, 1) + 0.008 * noise(c.shape, 1.2, 2),
    )
    if bound:
        c.inset(1.8, 3).stroked(TEAL, 3.6)
        c.inset(3.6, 1.5).stroked(BRASS, 0.7)
    _ruled_border(c, 6.5 if bound else 3.5, faded(SEPIA, 0.5))
    return c


def language_button(top, bottom):
    c = Canvas(*LANGUAGE_BUTTON)
    c.inset(0).filled(vertical(0, c.height, top, bottom))
    return c.inset(0.35).stroked(BRASS, 0.7)


def check_mark():
    """Keeps to the rim and a corner, clear of the language's name."""
    c = Canvas(*LANGUAGE_BUTTON)
    c.inset(0.8).stroked(WINE, 1.6)
    c.polygon((0, 0), (15, 0), (0, 15)).filled(WINE)
    with c.at(4.9, 4.6, 0.36):
        glyphs.tick(c, IVORY)
    return c


def title_frame():
    """It lies over the title's labels and buttons, so its shade stays close to the edge."""
    c = Canvas(480, 320)
    depth = _depth(c)
    c.wash(BLACK, 0.75 * np.exp(-depth / 7) + 0.25 * np.exp(-depth / 30))
    _ruled_border(c, 5, faded(BRASS, 0.6))
    return c


def light_mask():
    """The light of a match: even in the middle, soft at the rim."""
    c = Canvas(256, 256)
    c.inset(0).filled(BLACK)
    x, y = c.grid()
    inward = np.clip((126 - np.hypot(x - 128, y - 128)) / 50, 0, 1)
    return c.wash(WHITE, inward**2 * (3 - 2 * inward))


def pictures():
    yield "img/UI/modal_window1.png", paper(420, 250)
    yield "img/UI/hint_back_frame.png", paper(420, 240)
    yield "img/itemPanel/focus_item_back_300200.png", paper(330, 170, bound=False)
    yield "img/UI/option_button1.jpg", language_button((1, 0.99, 0.95), IVORY)
    yield "img/UI/option_button2.jpg", language_button(GOLD, BRASS)
    yield "img/UI/check_mark.png", check_mark()
    yield "img/title_black.png", title_frame()
    yield "img/circlemask.png", light_mask()
    yield "img/scene/black01.jpg", Canvas(480, 320).inset(0).filled(BLACK)
