"""The drop bar's padlock: nine push buttons set in a plan of the room, each where its lamp hangs."""

from kit import materials as m, shapes as s
from props.patina import patina

# The face is laid out in the content units of its close-up, where the game fixes the buttons.
UNIT = 0.00055
CENTRE = (240, 142)
BUTTONS = {
    1: (196.25, 204.25),
    2: (170, 171.5),
    3: (166, 111.5),
    4: (193.5, 74),
    9: (240.5, 76.5),
    5: (287.75, 72.75),
    6: (313.75, 116.75),
    7: (311.5, 171),
    8: (286, 204.75),
}
BODY = (216, 198)
THICKNESS = 0.03
SHACKLE_HALF_SPAN = 52 * UNIT
SHACKLE_WIRE = 8 * UNIT
SHACKLE_TOP = 130 * UNIT
SHACKLE_DEPTH = 0.009


def _on_face(x, y):
    return (x - CENTRE[0]) * UNIT, (CENTRE[1] - y) * UNIT


def _stroke(context, width, *points):
    context.set_line_width(width)
    context.move_to(*points[0])
    for point in points[1:]:
        context.line_to(*point)
    context.stroke()


def _walls(context):
    """The room from above, open at the bottom for the exit."""
    _stroke(context, 3.4, (222, 228), (146, 228), (146, 53), (334, 53), (334, 228), (258, 228))
    for x in (146, 334):
        for y in (53, 228):
            context.rectangle(x - 3.5, y - 3.5, 7, 7)
    context.fill()


def _exit(context):
    context.set_line_width(2.4)
    context.rectangle(226, 186, 28, 47)
    context.stroke()
    for x in (233, 240, 247):
        _stroke(context, 0.9, (x, 186), (x, 233))
    for y in (195, 224):
        _stroke(context, 2.4, (226, y), (243, y))
    context.arc(250, 210, 2.4, 0, 7)
    context.fill()


def _elevator(context):
    """The cabin, with its up and down marks, below the lamp that hangs over it."""
    _stroke(context, 2.4, (217, 53), (217, 126), (264, 126), (264, 53))
    _stroke(context, 1.4, (240.5, 98), (240.5, 126))
    for x, tip, foot in ((229, 102, 119), (252, 120, 103)):
        context.move_to(x, tip)
        context.line_to(x - 8, foot)
        context.line_to(x + 8, foot)
    context.fill()


def _ladder(context):
    """The ladder that stands against wall D near its corner with wall C: it tells right from left."""
    top, bottom, left, right = 59, 98, 317.5, 328.5
    for x in (left, right):
        _stroke(context, 2.3, (x, top), (x, bottom))
    for step in range(5):
        y = top + 4.5 + step * (bottom - top - 9) / 4
        _stroke(context, 1.8, (left, y), (right, y))


def _plan(context):
    # A pale copy below the dark one is the light on the far side of each groove.
    for drop, colour in ((0.8, (1, 0.93, 0.7, 0.7)), (0, (0.07, 0.05, 0.03, 0.95))):
        context.save()
        context.translate(BODY[0] / 2 - CENTRE[0] + drop / 2, BODY[1] / 2 - CENTRE[1] + drop)
        context.set_source_rgba(*colour)
        _walls(context)
        _exit(context)
        _elevator(context)
        _ladder(context)
        context.restore()


def _button(number, pushed):
    x, z = _on_face(*BUTTONS[number])
    collar = s.torus(13.2 * UNIT, 1.5 * UNIT, m.brass(0.25, scale=3), axis="y")
    dome = [(10.6, -30), (10.6, 3.5), (9.8, 5), (8, 5.4), (7.4, 4.8), (6.8, 5.6), (4, 6.6), (0, 7)]
    # A pushed button sinks into shadow; the dull finish says so even on a small screen.
    finish = m.metal("#34363a", 0.5, scale=3) if pushed else m.metal("#e8eaee", 0.42, "#a9a59f", scale=3)
    cap = s.lathe([(r * UNIT, h * UNIT) for r, h in dome], finish, axis="y")
    return s.group(collar, s.move(cap, (0, 14 * UNIT * pushed, 0)), at=(x, 0, z))


def _shackle(lift, swing):
    half, top = SHACKLE_HALF_SPAN, SHACKLE_TOP
    # A tight bend leaves straight legs to be seen going into the body: the shackle slides.
    bend = 19 * UNIT
    path = [
        (half, top - 44 * UNIT),
        *s.arc(bend, 0, 90, (half - bend, top - bend)),
        *s.arc(bend, 90, 180, (bend - half, top - bend)),
        (-half, 88 * UNIT - lift),
    ]
    shackle = s.tube([(x, SHACKLE_DEPTH, z) for x, z in path], SHACKLE_WIRE, m.steel(0.18, scale=3), 20)
    return s.rotate(s.move(shackle, (0, 0, lift)), (0, 0, -swing), about=(-half, SHACKLE_DEPTH, 0))


def push_padlock(pushed=(), lift=0, swing=0, **where):
    """Its face lies at y = 0 around the origin. `lift` draws the shackle out in metres; `swing` turns it."""
    width, height = (side * UNIT for side in BODY)
    wells = [s.circle(12.4 * UNIT, _on_face(*place)) for place in BUTTONS.values()]
    face = s.outline(s.rounded(width, height, 0.006), 0.006, m.brass(0.38, 0.35, 2), wells, at=(0, 0.003, 0))
    leaves = [
        s.outline(
            s.rounded(width + 0.002, height + 0.002, 0.007),
            0.004,
            m.iron(scale=3),
            wells[: 9 * (i < 2)],
            at=(0, y, 0),
        )
        for i, y in enumerate((0.006, 0.0102, 0.0144, 0.0186, 0.0228, 0.027))
    ]
    # Low collars, each with a dark bore round the leg that it guides.
    collars = [
        s.group(
            s.cylinder(12 * UNIT, 0.003, m.brass(scale=3)),
            s.cylinder(SHACKLE_WIRE * 1.45, 0.0031, m.plain("#0b0907", 0.9)),
            at=(x, SHACKLE_DEPTH, height / 2),
        )
        for x in (-SHACKLE_HALF_SPAN, SHACKLE_HALF_SPAN)
    ]
    return s.group(
        face,
        leaves,
        collars,
        patina(width, height, 0.006, wells, at=(0, -0.00004, 0)),
        s.decal(width, height, _plan, BODY, 1400, at=(0, -0.00008, 0)),
        [_button(number, number in pushed) for number in BUTTONS],
        _shackle(lift, swing),
        **where,
    )
