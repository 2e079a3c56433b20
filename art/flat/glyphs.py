"""The signs on the buttons. Each is drawn around the origin and fits a circle of radius 12."""

STROKE = 1.9


def menu(c, paint):
    for y in (-6, 0, 6):
        c.line((-8.5, y), (8.5, y)).stroked(paint, 2.1)


def cross(c, paint):
    c.line((-7, -7), (7, 7)).line((7, -7), (-7, 7)).stroked(paint, 2.2)


def tick(c, paint):
    c.line((-7, 0.5), (-2, 5.5), (7, -5.5)).stroked(paint, 3.4)


def bulb(c, paint):
    c.bow(0, -1.5, 6, 140, 400).curve_to(3.6, 3.6, 2.8, 4.4, 2.8, 6.4)
    c.line_to(-2.8, 6.4)
    c.curve_to(-2.8, 4.4, -3.6, 3.6, -4.6, 2.36)
    c.line((-2.2, 9.6), (2.2, 9.6)).stroked(paint, 1.7)
    for turn in (-84, -42, 0, 42, 84):
        with c.at(0, -1.5, turn=turn):
            c.line((0, -9), (0, -11)).stroked(paint, 1.4)


def speech(c, paint):
    c.box(-10, -8, 20, 14, 4).stroked(paint, STROKE)
    c.polygon((-5.5, 6), (-6, 11), (0.5, 6)).filled(paint)
    for x in (-4.6, 0, 4.6):
        c.circle(x, -1, 1.35).filled(paint)


def information(c, paint):
    c.circle(-0.2, -8, 2).filled(paint)
    c.line((-3, -2.5), (0.2, -2.5), (0.2, 8.5)).line((-3.4, 8.5), (3.8, 8.5)).stroked(paint, 2.4)


def question(c, paint):
    c.line((-5, -4.8), (-5, -11, 5.2, -11, 5.2, -4.8), (5.2, -0.8, 0, -1, 0, 3.6)).stroked(paint, 2.5)
    c.circle(0, 8.8, 1.8).filled(paint)


def _speaker(c, paint):
    c.polygon((-10, -3), (-6, -3), (-1, -7.5), (-1, 7.5), (-6, 3), (-10, 3))
    c.filled(paint, keep=True).stroked(paint, 1)


def sound_on(c, paint):
    _speaker(c, paint)
    c.bow(0, 0, 5, -42, 42).bow(0, 0, 9.6, -46, 46).stroked(paint, STROKE)


def sound_off(c, paint):
    _speaker(c, paint)
    with c.at(6.8, 0, 0.45):
        c.line((-7, -7), (7, 7)).line((7, -7), (-7, 7)).stroked(paint, 4)


def back(c, paint):
    c.line((-8, -3.5), (3, -3.5), (11, -3.5, 11, 8, 3, 8), (-3, 8))
    c.line((-3.5, -8.5), (-8.7, -3.5), (-3.5, 1.5)).stroked(paint, 2.2)


def clockwise(c, paint):
    c.bow(0, 0.5, 8, 60, 300).stroked(paint, 2.3)
    with c.at(4, -6.4, turn=32):
        c.polygon((-1.5, -4.4), (5.6, 0), (-1.5, 4.4)).filled(paint, keep=True).stroked(paint, 0.6)


def anticlockwise(c, paint):
    with c.at(0, 0, mirrored=True):
        clockwise(c, paint)


def swap(c, paint):
    for turn in (0, 180):
        with c.at(0, 0, turn=turn):
            c.line((-4.8, 8), (-4.8, -8)).line((-9, -3.8), (-4.8, -8.2), (-0.6, -3.8)).stroked(paint, 2)


def answer(c, paint):
    """An open book with a keyhole on its right page."""
    for mirrored in (False, True):
        with c.at(0, 0, mirrored=mirrored):
            c.polygon((0, -5.5), (3, -8.5, 7, -8.5, 11, -7.5), (11, 6.5), (7, 5.5, 3, 5.5, 0, 8.5))
            c.stroked(paint, 1.4)
    for y in (-3.6, -0.6, 2.4):
        c.line((-8.2, y - 0.4), (-6, y - 0.8, -4.5, y - 0.6, -2.8, y + 0.4)).stroked(paint, 0.9)
    with c.at(5.6, -0.8, 0.38):
        keyhole(c, paint)


def keyhole(c, paint):
    c.circle(0, -4.5, 5.2).filled(paint)
    c.polygon((-1.8, -2), (1.8, -2), (4.6, 10), (-4.6, 10)).filled(paint)


def satchel(c, paint):
    c.box(-11.5, -6, 23, 16, 2.8)
    c.line((-4.5, -6), (-4.5, -11.8, 4.5, -11.8, 4.5, -6))
    c.line((-11.5, -1.5), (-9, 2, -6, 2.2, -2.2, 2.2)).line((11.5, -1.5), (9, 2, 6, 2.2, 2.2, 2.2))
    c.stroked(paint, 1.6)
    c.box(-2, -0.4, 4, 5.4, 1).filled(paint)


def shield(c, paint):
    c.polygon(
        (0, -11),
        (3, -9, 6, -8, 9, -8),
        (9.5, 2, 7, 7.5, 0, 11),
        (-7, 7.5, -9.5, 2, -9, -8),
        (-6, -8, -3, -9, 0, -11),
    )
    c.stroked(paint, 1.6)
    with c.at(0, -0.5, 0.52):
        keyhole(c, paint)


def snowflake(c, paint):
    for turn in range(0, 360, 60):
        with c.at(0, 0, turn=turn):
            c.line((0, 0), (0, -11.5))
            c.line((-2.8, -7.4), (0, -4.8), (2.8, -7.4)).line((-2, -10.2), (0, -8.2), (2, -10.2))
    c.stroked(paint, 0.95)
