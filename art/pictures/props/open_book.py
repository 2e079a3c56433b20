"""The book lying open at one of its four spreads, laid out in the units of its close-up."""

import math

import cairo

from kit import materials as m
from kit import shapes as s
from props import book, drawings, engravings, items, signs
from props.engravings import PAGE

UNIT = 0.0013
# On the left page: the middle, the width and the slant of the places of pages 1 and 2.
PLACES = (((64, 52), 92, 0), ((52, 122), 68, 24))
# On the right page: the hollow's middle, width and height.
HOLLOW = (51, 92, 60, 84)


def _torn_places(context, pages_in):
    for number, (middle, width, slant) in enumerate(PLACES):
        context.save()
        context.translate(*middle)
        context.rotate(math.radians(slant))
        context.scale(width / 300, width / 300)
        context.translate(-150, -100)
        signs.path(context, drawings.ragged(300, 200, drawings.PAGE_PAPER, "trbl", drawings.PAGE_TEAR))
        signs.colour(context, "#f8f0d8")
        signs.pen(context, 7)
        context.stroke_preserve()
        context.clip_preserve()
        signs.colour(context, "#6b5636")
        context.fill_preserve()
        signs.colour(context, "#150d05", 0.2)
        for reach in (6, 14, 26):
            signs.pen(context, reach)
            context.stroke_preserve()
        context.new_path()
        if number < pages_in:
            drawings.torn_page(context, morning=number == 1)
        context.restore()


def _hollowed(context):
    engravings.text_page(context, 7, initial=False)
    context.set_operator(cairo.OPERATOR_CLEAR)
    signs.rounded_path(context, *HOLLOW, 3)
    context.fill()
    context.set_operator(cairo.OPERATOR_OVER)


def _print(context, spread, pages_in):
    left, right = {
        1: (lambda page: _torn_places(page, pages_in), lambda page: engravings.text_page(page, 1)),
        2: (engravings.stopped_cabin, engravings.vanishing_reader),
        3: (lambda page: engravings.text_page(page, 5), engravings.rising_box),
        4: (lambda page: engravings.text_page(page, 6), _hollowed),
    }[spread]
    drawings.old_paper(context, 2 * PAGE[0], PAGE[1], engravings.PAPER, depth=0)
    for reach in (1, 4, 9, 16):
        signs.colour(context, "#3a2810", 0.14)
        signs.line(context, reach, (PAGE[0], 0), PAGE)
    left(context)
    context.translate(PAGE[0], 0)
    right(context)


def _leaves(side, hollow):
    """The block of leaves under one page, stepping outwards."""
    x, y, width, height = HOLLOW
    for level in range(9):
        outer, tall = PAGE[0] + 0.45 * level, PAGE[1] + 0.3 * level
        edge = s.rounded((outer - 9) * UNIT, tall * UNIT, UNIT, (side * (outer + 9) / 2 * UNIT, 0))
        hole = s.rounded(
            (width - level * 0.7) * UNIT,
            (height - level * 0.7) * UNIT,
            3 * UNIT,
            (x * UNIT, (PAGE[1] / 2 - y) * UNIT),
        )
        shade = m.paper("#c9b587" if level % 2 else "#dccda4")
        yield s.outline(
            edge, 1.2 * UNIT, shade, [hole] if hollow else [], at=(0, (2.2 + level * 1.5) * UNIT, 0)
        )


def open_book(spread, pages_in=0, key=False):
    """The pages lie in the plane y = 0, with the middle of the gutter at the origin."""

    def gutter(u, v):
        return -6 * UNIT * math.exp(-abs(u - 0.5) * 2 * PAGE[0] / 5)

    size = (2 * PAGE[0], PAGE[1])
    pages = s.decal(
        *(side * UNIT for side in size),
        lambda context: _print(context, spread, pages_in),
        size,
        2400,
        0.9,
        lift=gutter,
        steps=100
    )
    boards = s.box((267 * UNIT, 4 * UNIT, 176 * UNIT), book.binding(), 0.002, at=(0, 17 * UNIT, 0))
    ribbon = s.box(
        (4 * UNIT, 0.0004, 174 * UNIT),
        m.cloth("#8e2a1e", 4),
        at=(1.5 * UNIT, 2 * UNIT, -UNIT),
        turn=(0, -0.6, 0),
    )
    middle = (HOLLOW[0] * UNIT, 11 * UNIT, (PAGE[1] / 2 - HOLLOW[1]) * UNIT)
    treasure = key and items.item(36, middle, (0, 62, 0), 76 * UNIT)
    return s.group(pages, boards, ribbon, _leaves(-1, False), _leaves(1, spread == 4), treasure)
