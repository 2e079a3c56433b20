"""The light-switch box: five toggles over four, behind a door that a sliding latch holds shut."""

from kit import materials as m, shapes as s, stage
from props import tools
from props.patina import patina

# The box and its latch are each laid out in the content units of their own close-up.
UNIT = 1 / 560
CENTRE = (266.5, 140)
LATCH_UNIT = 0.3 * UNIT
LATCH_ON_BOX = (325, 200)
LATCH_CENTRE = (240, 150)
LATCH_TRAVEL = 50 * LATCH_UNIT
WIDTH, HEIGHT, DEPTH = 243 * UNIT, 200 * UNIT, 0.075
SWITCHES = {number: (142.5 + 37 * number, 104) for number in range(1, 6)} | {
    number: (-24.5 + 37 * number, 180) for number in range(6, 10)
}


def on_front(x, y, proud=0):
    return (x - CENTRE[0]) * UNIT, -DEPTH - proud, (CENTRE[1] - y) * UNIT


def _enamel():
    return m.painted_steel("#b8a97e", 0.33, 2.2, "#4a3a2e")


def _on_latch(x, y, proud=0):
    return (x - LATCH_CENTRE[0]) * LATCH_UNIT, -proud, (LATCH_CENTRE[1] - y) * LATCH_UNIT


def _latch_shape(left, right, height, radius=6):
    middle = ((left + right) / 2 - LATCH_CENTRE[0]) * LATCH_UNIT
    return s.rounded((right - left) * LATCH_UNIT, height * LATCH_UNIT, radius * LATCH_UNIT, (middle, 0))


def _latch_screws(columns, proud):
    return [
        s.screw(8 * LATCH_UNIT, m.steel(0.4, 0.4, 4), slot=x * 7 + y, at=_on_latch(x, y, proud))
        for x in columns
        for y in (100, 200)
    ]


def _bolt(handle):
    socket = s.rounded(22 * LATCH_UNIT, 22 * LATCH_UNIT, 0.0006, (6 * LATCH_UNIT, 0))
    bar = s.outline(
        _latch_shape(141, 384, 68, 12), 0.004, m.steel(0.36, 0.45, 4), [socket], at=(0, -0.004, 0)
    )
    return s.group(
        bar,
        patina(
            243 * LATCH_UNIT,
            68 * LATCH_UNIT,
            0.006,
            [s.circle(0.011, (-0.0088, 0))],
            at=_on_latch(262.5, 150, 0.00605),
        ),
        s.box((0.016, 0.001, 0.016), m.plain("#0c0a09", 1), at=_on_latch(246, 150, 0.0025)),
        s.torus(20 * LATCH_UNIT, 0.0009, m.steel(0.3, scale=3), axis="y", at=_on_latch(246, 150, 0.006)),
        handle and s.place(tools.light_handle(), _on_latch(246, 150, 0.0095), (0, 0, 90), 0.62),
    )


def _slide_arrow(context):
    context.set_source_rgba(0.1, 0.07, 0.03, 0.9)
    context.move_to(0, 10)
    for point in ((22, 1), (22, 7.5), (100, 7.5), (100, 12.5), (22, 12.5), (22, 19)):
        context.line_to(*point)
    context.fill()


def _latch(handle, slid):
    window = _latch_shape(163, 283, 60, 10)
    plate = s.group(
        s.outline(
            _latch_shape(78, 332, 132, 14), 0.0022, m.brass(0.34, 0.5, 4), [window], at=(0, -0.0074, 0)
        ),
        patina(
            254 * LATCH_UNIT,
            132 * LATCH_UNIT,
            0.007,
            [_latch_shape(198, 318, 60, 10)],
            0.7,
            at=_on_latch(205, 150, 0.00855),
        ),
        _latch_screws((98, 312), 0.0085),
        s.decal(70 * LATCH_UNIT, 14 * LATCH_UNIT, _slide_arrow, at=_on_latch(222, 198, 0.0086)),
    )
    return s.group(
        s.outline(_latch_shape(74, 336, 140, 16), 0.002, m.iron(scale=3), at=(0, -0.001, 0)),
        [s.box((0.13, 0.005, 0.014), m.iron(scale=3), at=_on_latch(205, y, 0.004)) for y in (100, 200)],
        stage.tag(s.move(_bolt(handle), (-LATCH_TRAVEL * slid, 0, 0)), "bolt"),
        stage.tag(plate, "latch plate"),
        at=on_front(*LATCH_ON_BOX, 0.003),
    )


def _keeper():
    face = s.group(
        s.outline(_latch_shape(362, 424, 132, 12), 0.0022, m.brass(0.34, 0.5, 4), at=(0, -0.0074, 0)),
        patina(62 * LATCH_UNIT, 132 * LATCH_UNIT, 0.006, dirt=1.5, at=_on_latch(393, 150, 0.00855)),
        _latch_screws((393,), 0.0085),
    )
    feet = [s.box((0.03, 0.01, 0.014), m.iron(scale=3), at=_on_latch(393, y, 0.0015)) for y in (100, 200)]
    return s.group(stage.tag(face, "latch plate"), feet, at=on_front(*LATCH_ON_BOX, 0.003))


def _bulb(context):
    context.set_source_rgba(0.12, 0.16, 0.17, 0.9)
    context.set_line_width(3.5)
    context.arc(50, 46, 20, 2.1, 1.04)
    context.line_to(59, 72)
    context.line_to(41, 72)
    context.close_path()
    for y in (78, 84):
        context.move_to(42, y)
        context.line_to(58, y)
    for (x, y), (far_x, far_y) in zip(s.arc(28, 160, 380, (50, 46), 6), s.arc(38, 160, 380, (50, 46), 6)):
        context.move_to(x, y)
        context.line_to(far_x, far_y)
    context.stroke()


def _door(handle, slid):
    width, height = 202 * UNIT, 186 * UNIT
    bead = [(x, -0.003, z) for x, z in s.rounded(width - 0.04, height - 0.04, 0.02)]
    leaf = s.group(
        s.box((width, 0.01, height), _enamel(), at=(0, 0.002, 0)),
        patina(width, height, dirt=0.3, at=(0, -0.0031, 0)),
        s.tube(bead, 0.0016, _enamel(), closed=True),
        s.cylinder(0.054, 0.003, m.brass(0.4, 0.35, 2), axis="y", sides=48, at=(0, -0.004, 0.035)),
        s.cylinder(
            0.05, 0.004, m.painted_steel("#e6e0cc", 0.1, 3), axis="y", sides=48, at=(0, -0.004, 0.035)
        ),
        s.decal(0.09, 0.09, _bulb, at=(0, -0.0062, 0.034)),
        [
            s.box((0.1, 0.008, 0.007), _enamel(), at=(-0.07, -0.003, z), turn=(25, 0, 0))
            for z in (-0.09, -0.106, -0.122)
        ],
        [s.box((width - 0.05, 0.006, 0.02), _enamel(), at=(0, 0.009, z)) for z in (-0.11, 0.11)],
        at=on_front(253, 140),
    )
    return s.group(leaf, _latch(handle, slid))


def _toggle(number, on):
    lever = s.lathe(
        [(0.003, 0), (0.0034, 0.012), (0.006, 0.026), (0.005, 0.031), (0, 0.033)], m.steel(0.25), "y"
    )
    base = [(0.021, 0), (0.021, 0.003), (0.017, 0.008), (0, 0.009)]
    pilot = m.emission("#ffb14a", 4) if on else m.plain("#40220e", 0.15)
    return s.group(
        s.outline(s.rounded(0.054, 0.1, 0.007), 0.004, m.plastic("#2b211b", 0.3)),
        s.lathe(base, m.brass(0.35, scale=3), "y", at=(0, -0.002, -0.004)),
        s.cylinder(0.008, 0.004, m.steel(), axis="y", sides=6, at=(0, -0.012, -0.004)),
        s.place(lever, (0, -0.01, -0.004), (-48 if on else 48, 0, 0)),
        s.torus(0.007, 0.0014, m.brass(), axis="y", at=(0, -0.0025, 0.036)),
        s.sphere(0.0062, pilot, 0.6, axis="y", at=(0, -0.002, 0.036)),
        s.screw(0.0036, m.brass(), slot=number * 47, at=(0, -0.002, -0.041)),
        at=on_front(*SWITCHES[number], -0.014),
    )


def _case():
    opening = s.rounded(194 * UNIT, 178 * UNIT, 0.006, (-13.5 * UNIT, 0))
    shell = s.outline(s.rounded(WIDTH, HEIGHT, 0.014), DEPTH - 0.004, _enamel(), [opening], 0.004)
    lugs = [
        s.group(
            s.box((0.03, 0.004, 0.06), _enamel()),
            s.screw(0.007, m.steel(0.4, 0.5), x * 300, at=(0, -0.002, z * 0.017)),
            at=(x, -0.002, z * HEIGHT / 2),
        )
        for x in (-0.16, 0.16)
        for z in (-1, 1)
    ]
    return [
        s.place(shell, (0, 0.002 - DEPTH / 2, 0)),
        s.box((WIDTH - 0.02, 0.004, HEIGHT - 0.02), m.stone("#4a4f52", 3), at=(0, 0.018 - DEPTH, 0)),
        [s.cylinder(0.006, 0.05, m.brass(), at=on_front(151, y, 0.002)) for y in (75, 205)],
        [s.screw(0.005, m.steel(0.4, 0.5), y, at=on_front(372, y, -0.004)) for y in (56, 140)],
        s.cylinder(0.017, 0.024, m.iron(), sides=6, at=(0, -0.025, HEIGHT / 2 + 0.01)),
        lugs,
    ]


def light_box(angle=0, handle=False, slid=False, on=(), **where):
    """Its back is centred on the origin. `angle` opens the door; `on` lists the switches that are up."""
    door = s.rotate(_door(handle, slid), (0, 0, -angle), about=on_front(151, 140, 0.002))
    switches = [_toggle(number, number in on) for number in SWITCHES] if angle else []
    return s.group(_case(), _keeper(), door, switches, **where)
