"""The tutorial's card. Its text fills the middle 380 x 130, so the controls stand in the margins."""

import glyphs
from canvas import BRASS, INK, IVORY, TEAL, Canvas, faded, horizontal
from controls import face, medallion
from windows import paper

WIDTH, HEIGHT = 430, 150
SPINE = 18
SIGN = 22


def _paste(c, picture, x, y):
    with c.at(x - picture.width / 2, y - picture.height / 2, 1 / picture.density):
        c.set_source_surface(picture.get_target())
        c.paint()


def card():
    """A page with a cloth spine, which shows the left edge of the screen: menu, hints and items."""
    c = Canvas(WIDTH, HEIGHT)
    c.inset(0).filled(TEAL)
    page = paper(WIDTH + 2 * SPINE, HEIGHT + 2 * SPINE, bound=False)
    c.save()
    c.box(SPINE, 2.5, WIDTH - SPINE - 2.5, HEIGHT - 5).clip()
    _paste(c, page, WIDTH / 2, HEIGHT / 2)
    c.restore()
    c.box(SPINE, 2.5, WIDTH - SPINE - 2.5, HEIGHT - 5).stroked(BRASS, 0.7)
    c.box(0, 0, SPINE, HEIGHT).filled(
        horizontal(0, SPINE, faded(INK, 0.3), faded(IVORY, 0.12), faded(INK, 0.2))
    )

    middle = SPINE / 2
    _paste(c, medallion(SIGN, glyphs.menu), middle, 15)
    _paste(c, medallion(SIGN, glyphs.bulb), middle, 33)
    paint = face(c.box(1.5, HEIGHT - 23, SPINE - 3, 16, 3), False, HEIGHT - 23, HEIGHT - 7)
    with c.at(middle, HEIGHT - 14.7, 0.48):
        glyphs.satchel(c, paint)
    return c


def pictures():
    yield "img/tutorial.jpg", card()
