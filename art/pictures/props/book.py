"""The book, shut: leather, gilt tooling and a strap with a lock of four letter dials."""

from kit import materials as m
from kit import shapes as s
from kit import stage
from props import drawings, signs

WIDTH, THICKNESS, HEIGHT = 0.17, 0.04, 0.22
LEATHER = "#5a2019"


def binding():
    return m.leather(LEATHER, 0.3)


def _tooling(context):
    signs.colour(context, "#d9ae58")
    drawings.frame(context, 52, 64.5, 82, 115, 1, 0.9)
    drawings.frame(context, 52, 64.5, 77, 110, 1, 0.35)
    signs.glyph(context, "❖", 52, 30, 22)
    signs.path(context, [(42, 110), (42, 100), (39, 100), (52, 89), (65, 100), (62, 100), (62, 110)])
    signs.pen(context, 0.9)
    context.stroke()
    context.rectangle(49.5, 102, 5, 8)
    context.fill()
    signs.line(context, 0.7, (22, 110), (82, 110))
    for x in (30, 74):
        signs.mark(context, "fir", x, 101, 18)
    for x in (20, 84):
        for y in (17, 44):
            signs.glyph(context, "✦", x, y, 4)


def _strap(undone):
    """It comes round the fore-edge from the back board; its brass tongue goes into the lock."""
    hide = m.leather("#2f1d14", 0.4, 2)
    edge = WIDTH / 2 + 0.003
    stitches = [
        s.box((0.0022, 0.0034, 0.0006), m.string(), at=(-0.003 - i * 0.004, 0, z))
        for i in range(6)
        for z in (-0.011, 0.011)
    ]
    flap = s.group(
        s.box((0.028, 0.003, 0.028), hide, at=(-0.013, 0, 0)),
        stitches,
        s.box((0.008, 0.005, 0.03), m.brass(), at=(-0.026, 0, 0)),
        s.outline(
            s.rounded(0.016, 0.014, 0.004),
            0.002,
            m.steel(),
            [s.circle(0.003, (-0.003, 0))],
            at=(-0.035, 0, 0),
        ),
        at=(edge, -0.002, 0),
        turn=(0, 14, 172) if undone else s.ORIGIN,
    )
    return flap, s.box((0.003, THICKNESS + 0.002, 0.028), hide, at=(edge, THICKNESS / 2 - 0.001, 0))


LOCK_AT = 0.026
DIALS = (-0.0195, -0.0065, 0.0065, 0.0195)
BUTTON_REACH = 0.0142


def _dial(x):
    ivory = m.plastic("#f3ecd8", 0.6)
    rims = [
        s.torus(0.0103, 0.0004, m.steel(), axis="x", sides=64, at=(x + side * 0.0047, 0.004, 0))
        for side in (-1, 1)
    ]
    parts = [s.cylinder(0.0105, 0.009, ivory, axis="x", sides=64, bevel=0.0003, at=(x, 0.004, 0)), rims]
    for way, tag in ((1, "up"), (-1, "down")):
        arrow = [(0, way * 0.0033), (-0.0043, -way * 0.0029), (0.0043, -way * 0.0029)]
        at = (x, -0.006, way * BUTTON_REACH)
        parts.append(s.outline(arrow, 0.0002, m.plain("#22170c"), at=at))
        parts.append(stage.tag(s.place(s.outline(arrow, 0.002, m.steel(0.35), at=at), scale=0.8), tag))
    return parts


def _lock():
    brass, dark = m.brass(0.36, 0.3, 3), m.plain("#120e0a")
    windows = [s.rounded(0.0112, 0.0165, 0.001, (x, 0)) for x in DIALS]
    border = s.outline(
        s.rounded(0.058, 0.04, 0.004),
        0.0002,
        m.metal("#5e4520"),
        [s.rounded(0.0573, 0.0393, 0.0037)],
        at=(0, -0.006, 0),
    )
    return s.group(
        s.outline(s.rounded(0.062, 0.044, 0.006), 0.008, brass, windows, 0.0006, at=(0, -0.002, 0)),
        s.box((0.056, 0.001, 0.02), dark, at=(0, -0.001, 0)),
        border,
        [
            s.screw(0.0012, m.steel(), 4000 * (x + z), at=(x, -0.006, z))
            for x in (-0.0262, 0.0262)
            for z in (-0.0172, 0.0172)
        ],
        [_dial(x) for x in DIALS],
        at=(LOCK_AT, 0, 0),
    )


def book(lock="shut"):
    """The front board is at y = 0. `lock` is "shut", "sprung", "undone", or None for no lock."""
    boards = [
        s.box((WIDTH, 0.005, HEIGHT), binding(), 0.002, at=(0, y, 0)) for y in (0.0025, THICKNESS - 0.0025)
    ]
    leaves = [
        s.box(
            (WIDTH - 0.008 - i % 3 * 0.0006, 0.0024, HEIGHT - 0.009 - i % 2 * 0.001),
            m.paper("#d8c391"),
            at=(0, 0.0063 + i * 0.0025, 0),
        )
        for i in range(12)
    ]
    back = [s.cylinder(THICKNESS / 2, HEIGHT, binding())]
    back += [s.torus(THICKNESS / 2, 0.0024, binding(), at=(0, 0, z)) for z in (-0.08, -0.03, 0.03, 0.08)]
    spine = s.group(back, at=(0.002 - WIDTH / 2, THICKNESS / 2, 0), scale=(0.5, 1, 1))
    corner = [(0, 0), (-0.028, 0), (-0.018, -0.008), (-0.011, -0.011), (-0.008, -0.018), (0, -0.028)]
    corners = [
        s.outline(
            [(x, z * way) for x, z in corner],
            0.007,
            m.brass(),
            at=(WIDTH / 2 + 0.001, 0.002, way * (HEIGHT / 2 + 0.001)),
        )
        for way in (-1, 1)
    ]
    tooling = s.decal(WIDTH, HEIGHT, _tooling, pixels=2000, rough=0.4, metal=0.6, at=(0, -0.0001, 0))
    clasp = []
    if lock:
        flap, side = _strap(lock == "undone")
        if lock == "sprung":
            s.move(s.rotate(flap, (0, 0, 32)), (0.009, 0, 0))
        clasp = [flap, side, _lock()]
    return s.group(boards, leaves, spine, corners, tooling, clasp)
