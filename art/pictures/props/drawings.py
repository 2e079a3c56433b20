"""What is written and drawn on the loose papers, on sheets 300 units wide."""

import math
import random

import cairo
import numpy as np

from flat import engraver
from props import signs
from props.signs import colour, line, pen

INK = "#2a2019"
PAGE_PAPER, PAGE_TEAR = "#e6d8b2", 4
TRACING_PAPER = "#dfe2dc"
# The switches that the memo shows on, and what the last paper puts in the book lock's four windows.
MEMO_UPPER, MEMO_LOWER = (1, 4, 5), (2, 4)
BOOK_CODE = (("fir", "3"), ("moon", "5"), ("star", "2"), ("moon", "7"))


def ragged(width, height, seed, torn="", depth=3):
    """The outline of a sheet; `torn` names its torn sides, of "trbl"."""
    chance, points = random.Random(seed), []
    corners = [
        (depth, depth),
        (width - depth, depth),
        (width - depth, height - depth),
        (depth, height - depth),
    ]
    for side, (x0, y0), (x1, y1) in zip("trbl", corners, corners[1:] + corners[:1]):
        reach, drift = depth if side in torn else 0.25, 0
        for step in range(60):
            drift = max(-1, min(1, drift * 0.8 + chance.gauss(0, 0.4)))
            x, y = x0 + (x1 - x0) * step / 60, y0 + (y1 - y0) * step / 60
            points.append((x, y + drift * reach) if side in "tb" else (x + drift * reach, y))
    return points


def old_paper(context, width, height, shade, torn="", depth=3):
    """Paints a stained sheet, clips to it and leaves the ink ready."""
    edge = ragged(width, height, shade, torn, depth)
    signs.path(context, edge)
    context.clip()
    colour(context, shade)
    context.paint()
    chance = random.Random(shade)
    for radius, strength in [(70, 0.07)] * 14 + [(5, 0.16)] * 30:
        x, y = chance.uniform(0, width), chance.uniform(0, height)
        stain = cairo.RadialGradient(x, y, 0, x, y, radius * chance.uniform(0.3, 1))
        stain.add_color_stop_rgba(0, 0.5, 0.36, 0.16, strength)
        stain.add_color_stop_rgba(1, 0.5, 0.36, 0.16, 0)
        context.set_source(stain)
        context.paint()
    colour(context, "#8a6a38", 0.05)
    for reach in (3, 7, 12, 20):
        line(context, reach, *edge)
    colour(context, INK)


def frame(context, x, y, width, height, radius=2, weight=1.8):
    pen(context, weight)
    signs.rounded_path(context, x, y, width, height, radius)
    context.stroke()


def ring(context, x, y, radius, weight=1.8):
    pen(context, weight)
    signs.ring_path(context, x, y, radius)
    context.stroke()


def arrow(context, x, y, dx, dy):
    """An arrow through (x, y) that reaches (dx, dy) to either side."""
    line(context, 2, (x - dx, y - dy), (x + dx, y + dy))
    line(
        context,
        2,
        (x + (dx - dy) * 0.4, y + (dy + dx) * 0.4),
        (x + dx, y + dy),
        (x + (dx + dy) * 0.4, y + (dy - dx) * 0.4),
    )


def _bulb(context, x, y):
    colour(context, "#f3cf62")
    context.arc(x, y, 15, math.radians(120), math.radians(420))
    signs.path(context, [(x + 7.5, y + 13), (x + 6, y + 21), (x - 6, y + 21), (x - 7.5, y + 13)], close=False)
    context.fill_preserve()
    colour(context, INK)
    pen(context, 1.8)
    context.stroke()
    for level, half in ((24.5, 5.5), (28, 5), (31.5, 2.5)):
        line(context, 2, (x - half, y + level), (x + half, y + level))
    line(
        context,
        1,
        (x - 2, y + 20),
        (x - 5, y + 2),
        (x - 2, y + 5),
        (x, y),
        (x + 2, y + 5),
        (x + 5, y + 2),
        (x + 2, y + 20),
    )
    for angle in map(math.radians, range(-180, 1, 30)):
        line(
            context, 1.8, *[(x + reach * math.cos(angle), y + reach * math.sin(angle)) for reach in (20, 27)]
        )


def _button_padlock(context, x, y):
    frame(context, x, y, 46, 50, 5)
    for radius in (16, 10):
        context.move_to(x - radius, y - 25)
        context.arc(x, y - 35, radius, math.pi, 0)
        context.line_to(x + radius, y - 25)
    context.stroke()
    frame(context, x, y, 36, 40, 0.5, 0.7)
    for dx, dy in [(0, -14)] + [
        point for a in (-1, 1) for b in (-1, 1) for point in ((a * 8.5, b * 14), (a * 13, b * 5.5))
    ]:
        ring(context, x + dx, y + dy, 3, 1.2)


def memo(context):
    old_paper(context, 300, 180, "#e9dfc2", "t")
    signs.light_panel(context, 80, 92, 132, MEMO_UPPER, MEMO_LOWER)
    arrow(context, 158, 104, 7, 0)
    _bulb(context, 192, 86)
    arrow(context, 224, 104, 7, 0)
    _button_padlock(context, 262, 104)


def tracing(context, figure, grid=False):
    """A sheet of the pad, 300 units square: "circle", "square", or "triangle" with the grid."""
    pitch, middle = 62, (118, 160)
    if grid:
        frame(context, 150, 160, 262, 212, 8, 2.4)
        for row in (-1, 0, 1):
            for column in (-1, 0, 1):
                ring(context, middle[0] + column * pitch, middle[1] + row * pitch, 26, 2.4)
        frame(context, 246, 170, 12, 90, 6, 2.4)
        signs.ring_path(context, 246, 132, 15)
        context.fill()
    shift, sides, radius, start = {
        "circle": (-1, 40, 16, 0),
        "triangle": (0, 3, 20, -90),
        "square": (1, 4, 19, 45),
    }[figure]
    angles = [math.radians(start + 360 * i / sides) for i in range(sides)]
    x, y = middle[0] + shift * pitch, middle[1] - shift * pitch
    pen(context, 5.5)
    signs.path(context, [(x + radius * math.cos(a), y + radius * math.sin(a)) for a in angles])
    context.stroke()


def third_sheet(context):
    old_paper(context, 300, 300, TRACING_PAPER, "t", 6)
    tracing(context, "triangle", grid=True)


def _brush(context, x, y):
    context.move_to(x - 55, y - 12)
    context.curve_to(x - 64, y - 12, x - 64, y, x - 55, y)
    context.curve_to(x + 30, y + 1, x + 10, y - 6, x + 58, y)
    context.curve_to(x + 68, y, x + 68, y - 13, x + 58, y - 13)
    context.curve_to(x + 10, y - 8, x + 30, y - 13, x - 55, y - 12)
    colour(context, "#b98c55")
    context.fill_preserve()
    colour(context, INK)
    pen(context, 1.8)
    context.stroke()
    ring(context, x + 56, y - 6.5, 2.2, 1.2)
    for hair in range(24):
        line(context, 1.1, (x - 54 + hair * 2.4, y), (x - 59 + hair * 2.8, y + 21 + hair % 3))


def last_paper(context):
    old_paper(context, 300, 206, "#e6d6ae")
    colour(context, "#6d5630", 0.25)
    line(context, 0.8, (150, 0), (150, 206))
    line(context, 0.8, (0, 103), (300, 103))
    _brush(context, 150, 42)
    frame(context, 150, 138, 268, 96, 10, 2.4)
    for index, (name, numeral) in enumerate(BOOK_CODE):
        x = 54 + index * 64
        frame(context, x, 138, 58, 44, 3)
        signs.mark(context, name, x - 13, 138, 26)
        signs.glyph(context, numeral, x + 14, 138, 23, "DejaVu Serif", bold=True)
        for way in (-1, 1):
            pen(context, 1.4)
            signs.path(context, [(x - 8, 138 + way * 29), (x + 8, 138 + way * 29), (x, 138 + way * 39)])
            context.stroke()


def print_lines(context, left, top, width, bottom, pitch, chance):
    """A column of print that is too small to read, in any language."""
    y = top
    while y < bottom:
        x, end = left, left + width * (chance.uniform(0.3, 0.8) if chance.random() < 0.14 else 1)
        while x < end - pitch * 0.3:
            if chance.random() > 0.17:
                tall = pitch * chance.choice((0.36, 0.36, 0.36, 0.58))
                context.rectangle(x, y - tall, pitch * 0.24, tall)
            x += pitch * 0.33
        y += pitch
    context.fill()


def newspaper(context):
    old_paper(context, 300, 219, "#d6ccac", depth=1)
    chance = random.Random(2)
    colour(context, "#26221e", 0.9)
    print_lines(context, 60, 36, 190, 37, 42, random.Random(8))
    for x in (32, 272):
        signs.glyph(context, "❖", x, 25, 22)
    for y, weight in ((44, 2), (48, 0.6)):
        line(context, weight, (14, y), (286, y))
    print_lines(context, 14, 66, 272, 67, 20, random.Random(3))
    context.rectangle(84, 76, 132, 76)
    context.fill()
    colour(context, "#26221e", 0.7)
    for column in range(4):
        print_lines(context, 14 + column * 70, 161 if column in (1, 2) else 81, 62, 212, 5, chance)
    colour(context, "#bdb498")
    signs.path(context, [(86, 150), (86, 132), (130, 126), (214, 136), (214, 150)])
    signs.path(context, [(128, 130), (128, 110), (122, 110), (146, 92), (170, 110), (164, 110), (164, 132)])
    context.fill()
    for x, size in ((100, 34), (186, 42), (204, 28)):
        signs.mark(context, "fir", x, 134 - size / 2, size)


def torn_page(context, morning):
    old_paper(context, 300, 200, PAGE_PAPER, "trbl", PAGE_TEAR)
    plate = engraver.engrave(engraver.MORNING if morning else engraver.NIGHT)
    height, width, _ = plate.shape
    data = np.ascontiguousarray(np.dstack([plate[..., ::-1], plate[..., 0]]) * 255, np.uint8)
    context.save()
    context.translate(22, 20)
    context.scale(256 / width, 160 / height)
    context.set_source_surface(cairo.ImageSurface.create_for_data(data, cairo.FORMAT_RGB24, width, height))
    context.paint()
    context.restore()
    colour(context, INK)
    frame(context, 150, 100, 262, 166, 0.5, 1.2)
