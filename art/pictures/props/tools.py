"""Tools, handles and ironmongery. Long things lie along X."""

import math
import random

from kit import materials as m
from kit import shapes as s


def light_handle():
    """A porcelain knob on a square peg, which points to +X."""
    knob = s.smooth(
        [(0, -0.03), (0.012, -0.03), (0.019, -0.022), (0.015, -0.012), (0.006, -0.008), (0.006, 0)], 2
    )
    neck = [
        (0, -0.006),
        (0.008, -0.006),
        (0.0085, -0.002),
        (0.006, 0),
        (0.012, 0.003),
        (0.012, 0.005),
        (0, 0.005),
    ]
    return s.group(
        s.lathe(knob, m.plastic("#e8e0cc", 0.15), axis="x"),
        s.lathe(neck, m.brass(), axis="x", bevel=0.0004),
        s.rivet(0.004, m.brass(), at=(-0.03, 0, 0), turn=(0, 0, -90)),
        s.box((0.026, 0.007, 0.007), m.steel(), 0.0005, at=(0.017, 0, 0)),
    )


def drawer_handle():
    """A brass bow, 0.1 between its feet, which stand on the plane y = 0."""
    brass = m.brass(scale=2)
    bow = s.smooth([(-0.05, 0, 0), (-0.05, -0.026, 0), (0, -0.033, 0), (0.05, -0.026, 0), (0.05, 0, 0)], 4)
    parts = [s.tube(bow, [0.0036 + 0.003 * math.exp(-((p.x / 0.028) ** 2)) for p in bow], brass, sides=16)]
    rose = [(0, 0), (0.012, 0), (0.012, 0.002), (0.008, 0.003), (0.007, 0.006), (0, 0.007)]
    for side in (-1, 1):
        parts.append(s.lathe(rose, brass, axis="y", bevel=0.0005, at=(side * 0.05, 0, 0)))
        parts.append(s.cylinder(0.0022, 0.012, m.steel(), axis="y", at=(side * 0.05, 0.006, 0)))
        parts.append(s.torus(0.0064, 0.0009, brass, axis="x", at=(side * 0.004, -0.0312, 0)))
    return s.group(parts)


def driver_tip():
    """The blade points to +X; the shank is at the origin."""
    steel = m.steel(0.25, scale=2)

    def section(x, wide, thick):
        return [(x, max(-thick, min(thick, y)), z) for y, z in s.circle(wide, sides=20)]

    stations = [(0.01, 36, 36), (0.088, 36, 36), (0.098, 58, 24), (0.115, 46, 5)]
    blade = s.loft([section(x, wide / 1e4, thick / 1e4) for x, wide, thick in stations], steel)
    shank = s.cylinder(0.005, 0.026, m.metal("#777b82"), axis="x", sides=6, bevel=0.0004, at=(0.002, 0, 0))
    return s.group(blade, shank, s.torus(0.0045, 0.0012, steel, axis="x", at=(0.016, 0, 0)))


def driver_handle():
    """The socket is at the origin and opens to +X."""
    shape = [(0, -0.105), (0.013, -0.105), (0.018, -0.085), (0.016, -0.045), (0.008, -0.03), (0.014, -0.02)]
    grip = s.lathe(
        s.smooth([*shape, (0.009, -0.013)], 3), m.paint("#a82a20", 0.3, 4, 0.3), axis="x", sides=40
    )
    flutes = [
        s.place(s.sphere(0.004, m.paint("#5e1712"), sides=16, at=(-0.07, y, z)), scale=(7, 1, 1))
        for y, z in s.circle(0.0188, sides=8)
    ]
    ferrule = [(0.0098, -0.015), (0.0098, 0), (0.0052, 0), (0.0052, -0.003)]
    socket = s.cylinder(0.0055, 0.001, m.plain("#0b0908"), axis="x", at=(-0.003, 0, 0))
    return s.group(s.cut(grip, flutes), s.lathe(ferrule, m.brass(), axis="x", bevel=0.0007), socket)


def driver():
    return s.group(driver_handle(), driver_tip())


def spanner():
    """The open jaw is at +X, the ring at -X."""
    steel = m.steel(0.34, 0.3, 1.5)
    jaw = s.arc(0.021, 28, 160) + s.arc(0.021, 200, 332) + [(-0.002, -0.0098), (-0.008, 0), (-0.002, 0.0098)]
    bar = s.outline([(-0.07, 0.007), (0.064, 0.009), (0.064, -0.009), (-0.07, -0.007)], 0.0055, steel)
    s.cut(bar, s.outline(s.rounded(0.095, 0.008, 0.004), 0.002, m.metal("#85888d", 0.5), at=(0, -0.0028, 0)))
    return s.group(
        bar,
        s.outline(jaw, 0.008, steel, at=(0.078, 0, 0), turn=(0, -15, 0)),
        s.outline(s.circle(0.016), 0.009, steel, [s.circle(0.0105, sides=6)], at=(-0.081, 0, 0)),
        s.text("19", 0.007, steel, depth=0.0016, at=(0.034, -0.002, 0)),
    )


def iron_bar():
    holes = [s.circle(0.009, (x, 0)) for x in (-0.172, 0.172)]
    iron = m.metal("#6c6e73", 0.48, "#5c3a26", 0.4)
    return s.group(s.outline(s.rounded(0.4, 0.045, 0.012), 0.01, iron, holes))


def crank():
    """The square socket is at the origin, along Y; the arm runs to +X and the grip towards the viewer."""
    iron = m.painted_steel("#3c5a52", 0.4, 4, "#77736c")
    sweep = s.smooth([(0, -0.02, 0), (0.05, -0.02, 0.025), (0.1, -0.02, -0.025), (0.15, -0.02, 0)])
    grip = s.smooth([(0.009, 0), (0.011, 0.015), (0.018, 0.06), (0.015, 0.085), (0, 0.086)], 2)
    return s.group(
        s.outline(s.circle(0.019), 0.04, iron, [s.circle(0.0125, sides=4, start=45)], at=(0, -0.012, 0)),
        s.tube([point for point in sweep if point.x > 0.014], 0.008, iron),
        s.cylinder(0.014, 0.022, iron, axis="y", at=(0.15, -0.02, 0)),
        s.cylinder(0.0108, 0.012, m.brass(), axis="y", at=(0.15, -0.036, 0)),
        s.lathe(grip, m.oak(3, rough=0.3), axis="y", at=(0.15, -0.035, 0)),
        s.rivet(0.007, m.brass(), at=(0.15, -0.12, 0)),
    )


def brush():
    """A scrubbing brush with its bristles down and its handle to +X."""
    half = [(-0.085, 0.016), (-0.07, 0.022), (0.005, 0.022), (0.03, 0.007), (0.085, 0.014), (0.105, 0.01)]
    shape = s.smooth(half + [(x, -z) for x, z in reversed(half)], closed=True)
    stock = s.outline(shape, 0.013, m.oak(3, rough=0.35), [s.circle(0.004, (0.09, 0))], 0.004, turn=s.FLAT)
    chance, tufts = random.Random(34), []
    for shade in ("#d9c08a", "#c4a468", "#e3d0a2"):
        hairs = [
            (chance.gauss(0, 0.0021), chance.gauss(0, 0.0021), -chance.uniform(0.028, 0.032))
            for _ in range(30)
        ]
        tufts.append(
            s.group([s.tube([(x / 2, y / 2, 0), (x, y, z)], 0.0005, m.plain(shade), 4) for x, y, z in hairs])
        )
    bristles = [
        s.copy(chance.choice(tufts), (column * 0.0085 - 0.073, row * 0.0085, 0), (row * 4, 9 - column * 2, 0))
        for column in range(10)
        for row in (-1.5, -0.5, 0.5, 1.5)
    ]
    for tuft in tufts:
        s.remove(tuft)
    return s.group(stock, bristles)


def hook():
    """It hangs from its eye, which is at the origin."""
    steel = m.steel(0.2)
    bend = [(x, 0, z) for x, z in s.arc(0.012, 0, -190, (-0.012, -0.04), 16)]
    wire = [(0, 0, -0.004), *bend, (-0.0225, 0, -0.031), (-0.0205, 0, -0.022)]
    barb = s.tube([(-0.022, 0, -0.029), (-0.0185, 0, -0.0345)], [0.0012, 0.0001], steel)
    radii = [0.0016] * (len(wire) - 1) + [0.0001]
    return s.group(s.torus(0.004, 0.0014, steel, axis="y"), s.tube(wire, radii, steel), barb)


def _coil(tail):
    turns = [
        (
            math.cos(a) * (0.04 + 0.005 * math.sin(a * 0.37)),
            a * 0.0002,
            math.sin(a) * (0.03 + 0.006 * math.cos(a * 0.61)),
        )
        for a in (step * math.tau / 12 for step in range(3, 59))
    ]
    return s.rope(
        s.smooth([(-0.06, -0.004, 0.04), (0.02, -0.003, 0.022), *turns[1:], *tail], 2), 0.0017, m.string()
    )


def string():
    return s.group(_coil([(0.05, 0, -0.005), (0.07, 0, -0.01), (0.085, 0, -0.03)]))


def knot(radius, **where):
    """A tight knot in a string of that radius."""
    turns = [step * math.tau / 30 for step in range(30)]
    loops = [
        (math.sin(a) + 2 * math.sin(2 * a), -1.4 * math.sin(3 * a), math.cos(a) - 2 * math.cos(2 * a))
        for a in turns
    ]
    return s.tube(
        [[c * radius * 0.8 for c in point] for point in loops], radius, m.string(), 8, closed=True, **where
    )


def string_with_hook():
    cord = _coil([(0.05, 0, 0.01), (0.07, 0, 0.045), (0.092, 0, 0.04), (0.092, 0, 0.024)])
    return s.group(cord, knot(0.0018, at=(0.092, 0, 0.025)), s.place(hook(), (0.092, 0, 0.018), scale=1.15))


def tube(number, length=0.09):
    """Tube 1 is round brass, 2 triangular copper, 3 square steel. They run along Y."""
    sides, start, radius, wall, metal = {
        1: (40, 0, 0.0105, 0.002, m.brass(scale=2)),
        2: (3, 90, 0.0135, 0.0042, m.copper(2)),
        3: (4, 45, 0.0125, 0.003, m.steel(scale=2)),
    }[number]
    outer, inner = (s.circle(r, sides=sides, start=start) for r in (radius, radius - wall))
    return s.group(s.outline(outer, length, metal, [inner], bevel=0.0005))
