"""The book, shut: leather, gilt tooling and a strap with a lock of four letter dials."""

from kit import materials as m
from kit import shapes as s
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


def _lock():
    brass = m.brass(scale=2)
    parts = [s.outline(s.rounded(0.062, 0.044, 0.006), 0.008, brass, at=(0, -0.002, 0))]
    for x in (-0.0195, -0.0065, 0.0065, 0.0195):
        parts.append(s.box((0.0112, 0.001, 0.021), m.plain("#120e0a"), at=(x, -0.006, 0)))
        parts.append(s.cylinder(0.0105, 0.009, m.plastic("#e9dfc4"), axis="x", sides=14, at=(x, 0.0005, 0)))
        parts += [
            s.text(sign, 0.006, m.plain("#3a2a14"), at=(x, -0.006, z))
            for sign, z in (("▲", 0.015), ("▼", -0.015))
        ]
    return s.group(parts, at=(0.026, 0, 0))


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
    tooling = s.decal(WIDTH, HEIGHT, _tooling, rough=0.4, metal=0.6, at=(0, -0.0001, 0))
    clasp = []
    if lock:
        flap, side = _strap(lock == "undone")
        if lock == "sprung":
            s.move(s.rotate(flap, (0, 0, 32)), (0.009, 0, 0))
        clasp = [flap, side, _lock()]
    return s.group(boards, leaves, spine, corners, tooling, clasp)
