"""The riveted steel of the elevator and its shaft. Flat things face -Y, with their backs at y = 0."""

import random

from kit import lights, materials as m, shapes as s, stage

RUST = "#4d3122"


def painted(colour, wear=0.3, damp=0.45):
    return m.streaked("mottle", colour, colour, RUST, wear + 0.08, damp, 0.55, 0.42)


def black():
    return painted("#41484a", 0.36)


def green():
    return painted("#4d6a5c", 0.27)


def rivets(path, step=0.1, radius=0.01, material=None):
    """Evenly spaced heads along each leg of a path, by default with their paint rubbed off."""
    places = [point for leg in zip(path, path[1:]) for point in s.resample(leg, step)]
    model = s.rivet(radius, material or m.metal("#8d8679", 0.42, RUST, 0.5, 2))
    heads = [s.copy(model, place) for place in sorted({tuple(round(c, 4) for c in p) for p in places})]
    s.remove(model)
    return heads


def strap(x, z, material, y=0, depth=0.008, step=0.11, radius=0.01):
    """A flat bar with a row of rivets down its length."""
    half = min(x[1] - x[0], z[1] - z[0]) / 2
    ends = [(x[0] + half, y - depth, z[0] + half), (x[1] - half, y - depth, z[1] - half)]
    return s.group(s.span(x, (y - depth, y), z, material), rivets(ends, step, radius))


def plate(x, z, material, y=0, depth=0.008, step=0.1, radius=0.009):
    """A sheet riveted all round."""
    (left, right), (low, high) = ((a + radius * 2.4, b - radius * 2.4) for a, b in (x, z))
    corners = [(left, low), (right, low), (right, high), (left, high), (left, low)]
    path = [(a, y - depth, b) for a, b in corners]
    return s.group(s.span(x, (y - depth, y), z, material), rivets(path, step, radius))


def girder(x, z, y=0, depth=0.05):
    """A level channel, open towards the viewer."""
    flanges = [s.span(x, (y - depth, y), (level, level + 0.012), black()) for level in (z[0], z[1] - 0.012)]
    return s.group(strap(x, z, black(), y, 0.012, 0.14, 0.012), flanges)


def rust_runs(width, height, sources, **where):
    """Stains that trail down from points, given as shares of the width and height from the top left."""

    def draw(context):
        chance = random.Random(len(sources))
        for u, v in sources:
            for _ in range(46):
                context.set_source_rgba(0.27, 0.13, 0.05, chance.uniform(0.02, 0.09))
                context.set_line_width(chance.uniform(0.15, 0.5) / width)
                context.move_to(u * 100 + chance.gauss(0, 0.55) / width, v * 100)
                context.rel_line_to(chance.gauss(0, 0.2), min(chance.expovariate(height / 8), 99 - v * 100))
                context.stroke()

    return stage.shadowless(s.decal(width, height, draw, (100, 100), **where))


def warning_band(width, height, **where):
    """Slanting stripes of ochre, painted on dark steel."""
    count = round(width / height / 1.6)
    lean, pitch = height / 2, (width - height) / (count - 0.5)
    corners = [(-lean, -lean), (pitch / 2 - lean, -lean), (pitch / 2 + lean, lean), (lean, lean)]
    ochre = m.streaked("mottle", "#b8923c", "#b8923c", "#33312c", 0.52, 0.6, 0.5)
    stripes = [
        s.outline(corners, 0.001, ochre, at=(lean - width / 2 + i * pitch, 0, 0)) for i in range(count)
    ]
    return s.group(stripes, **where)


def caged_lamp(watts=0, **where):
    """An oval bulkhead lamp behind bars."""
    glass = m.emission("#ffc983", 5) if watts else m.plain("#8d9088", 0.2)
    glass.cycles.sample_as_light = False
    hoop = [(x, -0.025 - y, 0) for x, y in s.arc(0.056, 0, 180)]
    spine = [(0, -0.025 - y * 0.6, z) for z, y in s.arc(0.095, 0, 180)]
    fitting = s.group(
        s.outline(s.rounded(0.135, 0.21, 0.066), 0.03, black(), at=(0, -0.015, 0)),
        s.sphere(0.05, glass, 1.7, at=(0, -0.025, 0)),
        [s.tube(hoop, 0.004, m.iron(), at=(0, 0, z)) for z in (-0.032, 0.032)],
        s.tube(spine, 0.004, m.iron()),
    )
    glow = watts and lights.point((0, -0.14, 0), watts, 0.05, (1, 0.68, 0.38))
    return s.group(stage.shadowless(fitting), glow, **where)


def conduit(x, z, radius=0.011, step=0.55):
    """An upright pipe held by saddles."""
    metal = m.metal("#77797a", 0.5, "#54392a", 0.5)
    saddles = [
        s.group(
            s.cylinder(radius * 1.3, 0.024, m.iron(), at=(0, -radius, 0)),
            s.box((radius * 6.5, 0.006, 0.024), m.iron()),
            [s.rivet(0.005, m.steel(0.5, 0.5), at=(side * radius * 2.3, -0.003, 0)) for side in (-1, 1)],
            at=(x, -0.002, z[0] + step * (index + 0.5)),
        )
        for index in range(int((z[1] - z[0]) / step))
    ]
    return s.group(s.tube([(x, -radius - 0.002, level) for level in z], radius, metal), saddles)


def wheel(radius, material, spokes=6, width=0.04, **where):
    """A spoked, grooved wheel on an axle along Y."""
    groove = [(0.8, -0.5), (1, -0.5), (1, -0.3), (0.9, 0), (1, 0.3), (1, 0.5), (0.8, 0.5), (0.8, -0.5)]
    return s.group(
        s.lathe([(r * radius, h * width) for r, h in groove], material, axis="y"),
        [
            s.tube([(0, 0, 0), (x, 0, z)], radius * 0.075, material, 8)
            for x, z in s.circle(radius * 0.83, sides=spokes, start=12)
        ],
        s.cylinder(radius * 0.24, width * 1.2, material, axis="y"),
        s.bolt(radius * 0.12, m.brass(), at=(0, -width * 0.6, 0)),
        **where,
    )
