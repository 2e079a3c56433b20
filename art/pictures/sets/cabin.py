"""The elevator's cabin, as its passenger sees it: the doorway in the plane y = 0, the cabin towards -Y."""

from kit import lights, materials as m, shapes as s, stage
from props import ironwork

DOORWAY = 0.525  # half its width
DOORWAY_HEIGHT = 2.08
HEIGHT = 2.3
DADO = 0.88
HALF_WIDTH, DEPTH = 0.85, 1.2
SHEAVE, SHEAVE_X = 0.09, 0.76


def cabin(left=-HALF_WIDTH, right=HALF_WIDTH, depth=DEPTH, watts=17):
    """Walls, floor, ceiling and lamp. The gate and the controls are separate."""
    x, middle = (left, right), (left + right) / 2
    lamp = (middle, -depth * 0.48, HEIGHT)
    return s.group(
        _wall(left, -DOORWAY, rail=False),
        _wall(DOORWAY, right, rail=False),
        _doorway(),
        s.place(_wall(-depth, 0), (left, 0, 0), (0, 0, 90)),
        s.place(_wall(0, depth), (right, 0, 0), (0, 0, -90)),
        s.place(_wall(-right, -left), (0, -depth, 0), (0, 0, 180)),
        s.planks(right - left, depth, m.dark_wood(wear=0.4), 0.09, at=(middle, -depth / 2, 0), turn=s.FLAT),
        s.span(x, (-depth, 0.02), (HEIGHT, HEIGHT + 0.02), _cream()),
        _dome(lamp),
        grille(at=(middle, -depth, 1.72), turn=(0, 0, 180)),
        watts and lights.point((*lamp[:2], HEIGHT - 0.24), watts, 0.1, (1, 0.83, 0.62)),
    )


def roof(**where):
    """What is seen of the cabin from above, centred on the origin: plates, crosshead and sheaves."""
    paint, steel = ironwork.green(), ironwork.black()
    z = (-DEPTH / 2, DEPTH / 2)
    plates = [ironwork.plate((x, x + 0.565), z, paint, radius=0.011) for x in (-0.85, -0.283, 0.285)]
    bands = [ironwork.warning_band(1.6, 0.07, at=(0, -0.009, side * 0.51)) for side in (-1, 1)]
    vent = s.lathe([(0.11, 0), (0.11, 0.05), (0.15, 0.05), (0.12, 0.09), (0, 0.11)], m.brass(0.45, 0.6), "y")
    crosshead = [
        s.rotate(ironwork.girder((-0.95, 0.95), (0.01, 0.17), -0.04), (0, 0, angle), about=s.ORIGIN)
        for angle in (0, 180)
    ]
    return s.group(
        s.group(plates, bands, s.place(vent, (0, 0, 0.28)), turn=s.FLAT),
        crosshead,
        [ironwork.wheel(SHEAVE + 0.02, steel, at=(side * SHEAVE_X, 0, 0.24)) for side in (-1, 1)],
        s.span((-HALF_WIDTH, HALF_WIDTH), z, (-0.4, -0.001), paint),
        **where,
    )


def gate():
    """The sliding gate, shut: a brass lattice through which the shaft is seen to pass."""
    brass, steel = m.brass(0.38, 0.45), ironwork.black()
    edge, low, high, rows = DOORWAY - 0.005, 0.42, DOORWAY_HEIGHT - 0.06, 4
    columns = [edge * (index / 2 - 1) for index in range(5)]
    pitch = (high - low) / rows
    lattice = [
        s.tube([(a, y, low + (row + rise) * pitch), (b, y, low + (row + 1 - rise) * pitch)], 0.007, brass, 6)
        for a, b in zip(columns, columns[1:])
        for row in range(rows)
        for rise, y in ((0, -0.006), (1, 0.006))
    ]
    pins = [
        s.rivet(0.013, brass, at=((a + b) / 2, -0.012, low + (row + 0.5) * pitch))
        for a, b in zip(columns, columns[1:])
        for row in range(rows)
    ]
    return s.group(
        lattice,
        pins,
        [s.span((x - 0.007, x + 0.007), (-0.02, -0.012), (low, high), steel) for x in columns[1:-1]],
        [ironwork.strap(x, (0, 2.2), steel, -0.01, 0.016) for x in ((-0.58, -0.49), (0.48, 0.56))],
        ironwork.strap((-edge, edge), (high, 2.2), steel, -0.008),
        ironwork.plate((-0.49, 0.48), (0, low), ironwork.green(), -0.008),
    )


def controls(lit=None, **where):
    """The panel beside the doorway, without its lever. `lit` is "power" or "ride"."""
    brass, ink = m.brass(0.42, 0.4, 1.5), m.plain("#17120c", 0.8)
    lamps = [
        _jewel(x, dark, glow if lit == name else None)
        for name, x, dark, glow in (
            ("power", -0.055, "#1c4428", "#4dff80"),
            ("ride", 0.075, "#5a3010", "#ffa22e"),
        )
    ]
    marks = [("⇅", 0.075, 0.205), ("▲", -0.115, -0.22), ("▼", 0.115, -0.22)]
    flash = [
        (0.012, 0.03),
        (-0.018, -0.005),
        (-0.002, -0.005),
        (-0.012, -0.03),
        (0.018, 0.007),
        (0.002, 0.007),
    ]
    corners = [(x, z) for x in (-0.18, 0.18) for z in (-0.245, 0.245)]
    return s.group(
        s.outline(s.rounded(0.48, 0.61, 0.05), 0.03, ironwork.black(), bevel=0.008),
        s.outline(s.rounded(0.43, 0.56, 0.035), 0.042, brass, bevel=0.004),
        s.tube([(x, -0.021, z) for x, z in s.rounded(0.405, 0.535, 0.03)], 0.002, ink, closed=True),
        s.outline(s.rounded(0.085, 0.27, 0.04, (0, -0.075)), 0.056, m.steel(0.35, 0.4), bevel=0.005),
        s.outline(s.rounded(0.034, 0.22, 0.016, (0, -0.075)), 0.057, ink),
        [s.text(mark, 0.065, ink, 0.002, at=(x, -0.021, z)) for mark, x, z in marks],
        [s.screw(0.012, m.steel(0.4, 0.4), x * z * 900, at=(x, -0.021, z)) for x, z in corners],
        s.outline(flash, 0.002, ink, bevel=0, at=(-0.055, -0.021, 0.207)),
        lamps,
        **where,
    )


def lever():
    """A grip across the end of a stem that comes out of the origin."""
    grip = s.smooth([(0, -0.1), (0.03, -0.1), (0.036, -0.06), (0.022, -0.02), (0.022, 0.02)], 2)
    grip += [(r, -along) for r, along in grip[::-1] if along < -0.02]
    grip = sorted((point for point in grip if abs(point[1]) > 0.02), key=lambda point: point[1])
    return s.group(
        s.cylinder(0.013, 0.07, m.steel(), axis="y", at=(0, -0.035, 0)),
        s.lathe(grip, m.plastic("#8c1f16", 0.25), axis="x", at=(0, -0.07, 0)),
        s.cylinder(0.028, 0.045, m.steel(0.25), axis="x", at=(0, -0.07, 0)),
    )


def _jewel(x, dark, glow):
    glass = m.emission(glow, 3.2) if glow else m.plain(dark, 0.12)
    bezel = s.torus(0.036, 0.008, m.steel(0.3, 0.3), axis="y")
    return s.group(bezel, s.rivet(0.034, glass), at=(x, -0.023, 0.125))


def _cream():
    return m.painted_steel("#b8b39f", 0.3, 0.7, "#6b543c")


def _wall(left, right, rail=True):
    """Cream sheets over green ones, strapped at every joint."""
    green, brass, x = ironwork.green(), m.brass(0.3, 0.35), (left, right)
    bays = max(1, round((right - left) / 0.62))
    joints = [left + 0.035 + (right - left - 0.07) * index / bays for index in range(bays + 1)]
    handrail = [(left + 0.12, 0, 0.98), (left + 0.12, -0.07, 0.98), (left + 0.2, -0.07, 0.98)]
    handrail += [(left + right - a, b, c) for a, b, c in handrail[::-1]]
    return s.group(
        s.span(x, (0, 0.02), (DADO, HEIGHT), _cream()),
        s.span(x, (0, 0.02), (-0.12, DADO), green),
        [ironwork.strap((at - 0.035, at + 0.035), (0, HEIGHT), green) for at in joints],
        [ironwork.strap(x, (z, z + 0.08), green, depth=0.013) for z in (DADO - 0.04, HEIGHT - 0.16)],
        ironwork.strap(x, (0, 0.13), ironwork.black(), depth=0.016),
        rail and s.tube(s.smooth(handrail), 0.018, brass),
    )


def _doorway():
    brass, x = m.brass(0.36, 0.45), (-DOORWAY, DOORWAY)
    jambs = [sorted((side * DOORWAY, side * (DOORWAY + 0.03))) for side in (-1, 1)]
    return s.group(
        ironwork.plate(x, (DOORWAY_HEIGHT, HEIGHT), ironwork.green(), 0.02, 0.03),
        [s.span(jamb, (-0.03, 0.024), (0, DOORWAY_HEIGHT + 0.03), brass, bevel=0.008) for jamb in jambs],
        s.span(x, (-0.03, 0.024), (DOORWAY_HEIGHT, DOORWAY_HEIGHT + 0.03), brass, bevel=0.008),
        s.span(x, (-0.08, 0.024), (-0.12, 0.006), brass),
    )


def grille(**where):
    """A round ventilator."""
    brass = m.brass(0.35, 0.4)
    return s.group(
        s.cylinder(0.15, 0.006, m.plain("#0f0d0b", 1), axis="y"),
        [
            s.torus(radius, radius / 14 + 0.003, brass, axis="y", at=(0, -0.008, 0))
            for radius in (0.04, 0.1, 0.155)
        ],
        [s.tube([(0, -0.006, 0), (x, -0.006, z)], 0.005, brass, 6) for x, z in s.circle(0.15, sides=16)],
        **where,
    )


def _dome(at):
    glass = m.emission("#ffdca8", 6)
    glass.cycles.sample_as_light = False
    return stage.shadowless(s.group(s.sphere(0.13, glass, 0.6), s.torus(0.14, 0.018, m.brass()), at=at))
