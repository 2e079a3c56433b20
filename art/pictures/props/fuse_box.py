"""The elevator's fuse box, with the power lever beside it. The origin is the middle of the box's back."""

from kit import materials as m, shapes as s
from props import items, signs

WIDTH, DEPTH, HEIGHT = 0.365, 0.1, 0.51
SLOTS = (-0.053, 0.009, 0.071)  # x of the three fuses
FUSE_LEVEL = 0.0
FUSE_LENGTH = 0.172
SHELF = -0.218
KEYHOLE = (0.115, -0.11)
PIVOT = (0.238, -0.075, 0.195)


def fuse_box(door=0, powered=False, fuses=(), battery=False):
    """`door` is its angle in degrees; `fuses` are the slots, from 1, that hold one."""
    hinge = (-WIDTH / 2, -DEPTH - 0.004, 0)
    return s.group(
        _case(),
        door > 10 and [_board(), [_holder(x) for x in SLOTS]],
        [items.item(22, (SLOTS[slot - 1], -0.05, FUSE_LEVEL), (0, 90, 0), FUSE_LENGTH) for slot in fuses],
        battery and items.item(17, (0.062, -0.06, SHELF), (0, 0, -8), 0.125, resting=True),
        s.rotate(_door(), (0, 0, -door), about=hinge),
        _switch(powered),
    )


def conduit(length):
    """The pipe that rises from the box, `length` long."""
    zinc = m.metal("#8d9294", 0.45, wear=0.4)
    top = HEIGHT / 2
    return s.group(
        s.cylinder(0.014, length, zinc, at=(-0.08, -0.025, top + length / 2)),
        s.cylinder(0.021, 0.024, zinc, sides=6, at=(-0.08, -0.025, top + 0.012)),
        [s.box((0.07, 0.04, 0.018), zinc, at=(-0.08, -0.021, top + length * share)) for share in (0.3, 0.85)],
    )


def _paint():
    return m.painted_steel("#66765f", 0.45, 1.6, "#45322a")


def _case():
    outer, inner = s.rounded(WIDTH, HEIGHT, 0.018), s.rounded(WIDTH - 0.022, HEIGHT - 0.022, 0.01)
    lugs = [
        s.group(
            s.outline(s.rounded(0.04, 0.07, 0.018), 0.006, _paint()),
            s.screw(0.009, m.steel(0.4, 0.5, 2), x * 700 + side * 20, at=(0, -0.003, side * 0.016)),
            at=(x, -0.003, side * (HEIGHT / 2 + 0.002)),
        )
        for x in (-0.14, 0.14)
        for side in (-1, 1)
    ]
    knuckles = [
        s.cylinder(0.008, 0.024, m.iron(scale=2), at=(-WIDTH / 2 - 0.002, -DEPTH - 0.004, z + step))
        for z in (-0.16, 0.16)
        for step in (-0.025, 0, 0.025)
    ]
    return [s.outline(outer, DEPTH, _paint(), [inner], 0.003, at=(0, -DEPTH / 2, 0)), lugs, knuckles]


def _board():
    copper = m.copper(3)
    wires = [
        s.tube(
            s.smooth(
                [
                    (x, -0.025, 0.11),
                    (x, -0.04, 0.15),
                    (-0.09 + step * 0.012, -0.04, 0.17 + step * 0.012),
                    (-0.09 + step * 0.01, -0.025, 0.25),
                ]
            ),
            0.0045,
            m.cloth(colour, 4),
        )
        for step, (x, colour) in enumerate(zip(SLOTS, ("#8c2f24", "#c9b387", "#27405c")))
    ]
    feed = [(0.09, -0.025, -0.118), (0.14, -0.035, -0.118), (0.14, -0.035, 0.17), (0.18, -0.03, 0.17)]
    return [
        s.box((WIDTH - 0.02, 0.006, HEIGHT - 0.02), m.painted_steel("#596053", 0.3, 2), at=(0, -0.004, 0)),
        s.box((0.27, 0.012, 0.29), m.concrete("#34373a", 3), at=(0, -0.012, 0)),
        [
            s.screw(0.007, m.brass(scale=3), x * z * 4000, at=(x, -0.018, z))
            for x in (-0.118, 0.118)
            for z in (-0.128, 0.128)
        ],
        s.box((0.18, 0.006, 0.016), copper, at=(SLOTS[1], -0.026, -0.118)),
        wires,
        s.tube(s.smooth(feed), 0.006, m.rubber()),
        s.span((0.012 - WIDTH / 2, WIDTH / 2 - 0.012), (0.006 - DEPTH, 0), (SHELF - 0.005, SHELF), _paint()),
    ]


def _holder(x):
    """A porcelain bed with a spring clip at each end."""
    brass = m.brass(0.3, 0.3, 3)
    clip = s.arc(0.0255, -20, 200) + s.arc(0.0235, 200, -20)
    parts = [s.box((0.054, 0.01, 0.25), m.plastic("#ddd6c2", 0.2), 0.004, at=(0, -0.02, 0))]
    for side in (-1, 1):
        parts.append(s.outline(clip, 0.022, brass, at=(0, -0.05, side * 0.068), turn=s.FLAT))
        parts.append(s.box((0.018, 0.003, 0.05), brass, at=(0, -0.026, side * 0.09)))
        parts.append(s.screw(0.007, m.steel(scale=3), x * 900 + side * 30, at=(0, -0.0275, side * 0.105)))
    return s.group(parts, at=(x, 0, FUSE_LEVEL))


def _door():
    paint, brass = _paint(), m.brass(scale=3)
    bead = [(x, -0.005, z) for x, z in s.rounded(WIDTH - 0.05, HEIGHT - 0.05, 0.02)]
    keyway = s.arc(0.0075, -55, 235, (0, 0.007)) + [(-0.0065, -0.017), (0.0065, -0.017)]
    lock = s.group(
        s.lathe([(0.036, 0), (0.036, 0.003), (0.031, 0.006), (0.027, 0.005), (0, 0.006)], brass, "y", 48),
        s.outline(keyway, 0.001, m.plain("#050403", 1), at=(0, -0.006, 0)),
        s.box((0.07, 0.004, 0.022), m.steel(), at=(0.018, 0.016, 0)),
        s.cylinder(0.018, 0.014, brass, axis="y", at=(0, 0.014, 0)),
        at=(KEYHOLE[0], -0.005, KEYHOLE[1]),
    )
    triangle = s.smooth([p for a in s.circle(0.1, sides=3, start=90) for p in (a, a)], 2, closed=True)
    bolt = [(0.012, 0.052), (-0.02, -0.002), (-0.002, 0), (-0.012, -0.036), (0.021, 0.014), (0.003, 0.012)]
    ink = m.plain("#16130f", 0.4)
    sign = s.group(
        s.outline(triangle, 0.002, ink),
        s.place(s.outline(triangle, 0.004, m.painted_steel("#d9a921", 0.25, 4, "#6a5530")), scale=0.86),
        s.outline(bolt, 0.0042, ink, bevel=0.0003),
        at=(0, -0.006, 0.07),
    )
    louvres = [
        s.group(
            s.box((0.13, 0.016, 0.004), paint, turn=(50, 0, 0)),
            s.box((0.126, 0.002, 0.006), m.plain("#08090a", 1), at=(0, 0.001, -0.009)),
            at=(-0.055, -0.006, z),
        )
        for z in (-0.11, -0.14, -0.17)
    ]
    rivets = [s.rivet(0.005, paint, at=(x, -0.005, z)) for x in (-0.14, 0, 0.14) for z in (-0.21, 0.21)]
    return s.group(
        s.outline(s.rounded(WIDTH, HEIGHT, 0.018), 0.01, paint, bevel=0.004),
        s.tube(bead, 0.0025, paint, closed=True),
        [lock, sign, louvres, rivets],
        s.decal(0.25, 0.2, _diagram, rough=0.9, at=(-0.01, 0.0055, 0.08), turn=(0, 2, 180)),
        at=(0, -DEPTH - 0.006, 0),
    )


def _diagram(context):
    """Pasted inside the door: three fuses, then the lever, then the elevator's cabin."""
    signs.colour(context, "#d8cba6")
    context.paint()
    signs.colour(context, "#33291e")
    signs.line(context, 0.7, (4, 4), (96, 4), (96, 76), (4, 76), (4, 4))
    for x in (18, 32, 46):
        signs.line(context, 1.2, (x, 16), (x, 64))
        context.rectangle(x - 4.5, 28, 9, 24)
        context.stroke()
    signs.line(context, 1.2, (18, 64), (46, 64))
    signs.line(context, 1.2, (18, 16), (56, 16), (66, 9))
    signs.line(context, 1.2, (68, 16), (77, 16), (77, 32))
    context.rectangle(65, 32, 24, 32)
    context.stroke()
    for way in (-1, 1):
        signs.path(context, [(71, 48 + 2 * way), (83, 48 + 2 * way), (77, 48 + 11 * way)])
        context.fill()


def _switch(powered):
    iron, steel = m.painted_steel("#33383b", 0.4, 3, "#77736c"), m.steel(0.3, 0.3, 3)
    arm = s.group(
        [s.box((0.006, 0.016, 0.1), steel, at=(x, 0, 0.042)) for x in (-0.018, 0.018)],
        s.cylinder(0.017, 0.074, m.plastic("#b3281c", 0.25), axis="x", bevel=0.008, at=(0, 0, 0.098)),
        turn=(22 if powered else 158, 0, 0),
    )
    hub = s.cylinder(0.02, 0.028, iron, axis="x")
    axle = s.cylinder(0.007, 0.056, m.brass(scale=3), axis="x")
    ivory = m.plain("#e6dfc8")
    return s.group(
        s.box((0.098, 0.068, 0.24), iron, 0.01, at=(-0.004, 0.041, -0.005)),
        [s.screw(0.005, steel, z * 500, at=(x, 0.007, z)) for x in (-0.038, 0.03) for z in (-0.108, 0.098)],
        s.box((0.005, 0.001, 0.026), ivory, at=(-0.002, 0.007, 0.06)),
        s.torus(0.009, 0.002, ivory, axis="y", at=(0, 0.007, -0.048)),
        s.tube(s.smooth([(0, 0.05, -0.12), (0, 0.05, -0.26), (-0.07, 0.05, -0.26)]), 0.011, m.rubber()),
        [hub, axle, arm],
        at=PIVOT,
    )
