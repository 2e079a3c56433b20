"""The letters on the dials of the book lock: black and bold, since the game shows them at half opacity."""

from string import ascii_lowercase

import cairo
from canvas import BLACK, Canvas

SIDE = 23
BASELINE = 17.2


def letter(sign):
    c = Canvas(SIDE, SIDE)
    c.select_font_face("DejaVu Serif", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    c.set_font_size(21)
    ink = c.text_extents(sign)
    c.move_to((SIDE - ink.width) / 2 - ink.x_bearing, BASELINE)
    c.text_path(sign)
    return c.filled(BLACK)


def pictures():
    for sign in ascii_lowercase:
        yield f"img/alphabet/{sign}.png", letter(sign)
