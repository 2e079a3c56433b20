"""The signs of the clues, drawn with Cairo, so that a sign is the same wherever it turns up.

Each function draws around (x, y) at about `size` across, in the context's current colour unless it says
otherwise. Use them in `shapes.decal`; the `*_path` ones also in `shapes.traced`, for raised work.
"""

import math

import cairo

SUITS = "♠♥♦♣"
CHESS = "♜♞♟♚"
# The (upper, lower) switches of a column, for the suit and the chess piece of the same index.
SETTINGS = ((False, False), (True, False), (False, True), (True, True))

# The remote's face, in units of its close-up, from its middle with y down.
REMOTE = (250, 124)
COLUMNS = (-92, -50, -8, 34)
ROWS = (-27, 27)
POWER = (88, 27)
LAMPS = ((76, -27), (100, -27))
SLOT = (24, 42)
KNOB_TRAVEL = 9.5
AERIAL = 92
SLOT_COLOUR, KNOB_COLOUR, SET_COLOUR = "#121314", "#e9e0c8", "#d8562a"


def colour(context, code, alpha=1):
    context.set_source_rgba(*(int(code[i : i + 2], 16) / 255 for i in (1, 3, 5)), alpha)


def pen(context, width):
    context.set_line_width(width)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    context.set_line_join(cairo.LINE_JOIN_ROUND)


def path(context, points, close=True):
    context.new_sub_path()
    for point in points:
        context.line_to(*point)
    if close:
        context.close_path()


def line(context, width, *points):
    pen(context, width)
    path(context, points, close=False)
    context.stroke()


def ring_path(context, x, y, radius):
    context.new_sub_path()
    context.arc(x, y, radius, 0, math.tau)
    context.close_path()


def rounded_path(context, x, y, width, height, radius):
    context.new_sub_path()
    for quarter, (a, b) in enumerate([(1, 1), (-1, 1), (-1, -1), (1, -1)]):
        centre = x + a * (width / 2 - radius), y + b * (height / 2 - radius)
        context.arc(*centre, radius, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
    context.close_path()


def glyph_path(context, words, x, y, size, font="DejaVu Sans", bold=False):
    """A suit, chess piece or numeral whose ink is `size` high."""
    context.select_font_face(font, cairo.FONT_SLANT_NORMAL, int(bold))
    context.set_font_size(100)
    context.set_font_size(100 * size / context.text_extents(words).height)
    ink = context.text_extents(words)
    context.move_to(x - ink.x_bearing - ink.width / 2, y - ink.y_bearing - ink.height / 2)
    context.text_path(words)


def glyph(context, *args, **options):
    glyph_path(context, *args, **options)
    context.fill()


def moon_path(context, x, y, size):
    """A crescent, open to the right."""
    radius, x = size / 2, x + size * 0.08
    context.new_sub_path()
    context.arc(x, y, radius, math.radians(55), math.radians(305))
    context.arc_negative(x + radius * 0.5, y, radius * 0.8225, math.radians(275), math.radians(85))
    context.close_path()


def star_path(context, x, y, size):
    reaches = [(size * (0.22 if i % 2 else 0.54), i * math.pi / 5) for i in range(10)]
    path(context, [(x + r * math.sin(a), y + size * 0.04 - r * math.cos(a)) for r, a in reaches])


def fir_path(context, x, y, size):
    half = [(0.2, -0.2), (0.1, -0.2), (0.31, 0.07), (0.16, 0.07), (0.42, 0.35), (0.06, 0.35), (0.06, 0.5)]
    whole = [(0, -0.5), *half, *[(-a, b) for a, b in reversed(half)]]
    path(context, [(x + a * size, y + b * size) for a, b in whole])


ROW_MARKS = {"moon": moon_path, "star": star_path, "fir": fir_path}


def mark(context, name, x, y, size):
    """The "moon", "star" or "fir" of the wooden box's rows."""
    ROW_MARKS[name](context, x, y, size)
    context.fill()


def _enter(context, x, y, zoom):
    context.save()
    context.translate(x, y)
    context.scale(zoom, zoom)


def remote_column(context, x, y, height, upper, lower):
    """A column of two switches, in the remote's own colours: a set one has its knob slid up."""
    _enter(context, x, y, height / 112)
    colour(context, "#46525a")
    rounded_path(context, 0, 0, 38, 112, 6)
    context.fill()
    for row, is_set in zip(ROWS, (upper, lower)):
        knob = row + (-KNOB_TRAVEL if is_set else KNOB_TRAVEL)
        parts = [
            (SLOT_COLOUR, row, *SLOT),
            (SET_COLOUR, row + KNOB_TRAVEL, 17, 16),
            (KNOB_COLOUR, knob, 21, 20),
        ]
        for shade, level, width, tall in parts:
            colour(context, shade)
            rounded_path(context, 0, level, width, tall, 3)
            context.fill()
        colour(context, "#8f8771")
        for rib in (-5, 0, 5):
            line(context, 1.3, (-7, knob + rib), (7, knob + rib))
    context.restore()


def remote_plate(context, x, y, width, signs):
    """The remote's outline with one of the four `signs` in each column; a space leaves one empty.

    It reaches 0.36 of `width` above y and 0.26 below. The columns are widened for the signs' sake.
    """
    _enter(context, x, y, width / REMOTE[0])
    pen(context, 4)
    rounded_path(context, 0, 0, *REMOTE, 14)
    rounded_path(context, 101, 27, 16, 34, 3)
    context.stroke()
    line(context, 5, (AERIAL, -62), (AERIAL, -82))
    for centre in ((AERIAL, -84, 6), (94, -27, 5), (108, -27, 5)):
        ring_path(context, *centre)
    context.fill()
    for index, sign in enumerate(signs):
        pen(context, 1.5)
        rounded_path(context, plate_column(index), 0, 46, 100, 6)
        context.stroke()
        if sign != " ":
            glyph(context, sign, plate_column(index), 0, 42 if sign in SUITS else 47)
    context.restore()


def plate_column(index):
    """Where a sign lies on `remote_plate`, from its middle, for a width of REMOTE[0]."""
    return -92 + 50 * index


def light_panel(context, x, y, width, upper, lower):
    """The light switches, five over four, 0.7 of `width` high. `upper` and `lower` list those on, from 1."""
    _enter(context, x, y, width / 100)
    pen(context, 1.8)
    rounded_path(context, 0, 0, 100, 70, 4)
    context.stroke()
    for level, count, lit in ((-16, 5, upper), (17, 4, lower)):
        for number in range(1, count + 1):
            across, throw = (number - (count + 1) / 2) * 18.5, -1 if number in lit else 1
            pen(context, 1.2)
            rounded_path(context, across, level, 12, 23, 2)
            context.stroke()
            rounded_path(context, across, level + throw * 5.5, 12, 12, 2)
            context.fill() if number in lit else context.stroke()
            for ray in (-1, 0, 1) if number in lit else ():
                line(context, 0.9, (across + ray * 3.5, level - 13.3), (across + ray * 5, level - 16))
    context.restore()
