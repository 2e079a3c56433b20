"""The four keys, each with a bow and a metal of its own, and the padlock that comes apart."""

from kit import materials as m
from kit import shapes as s


def _cut_blade(teeth, start, step, back, depth, material):
    edge = [(start + i * step, -tooth) for i, tooth in enumerate(teeth)]
    tip = edge[-1][0] + step
    blade = s.outline([(0, back), (0, edge[0][1]), *edge, (tip, 0), (tip - step, back)], depth, material)
    groove = s.box((tip * 0.8, depth * 1.1, back * 0.3), m.iron(), at=(tip * 0.5, 0, back * 0.35))
    return [blade, groove]


def _shank(length, radius, material):
    collars = [(1, 0), (1.7, 0.03), (1.1, 0.06), (1.9, 0.1), (1.9, 0.12), (1.1, 0.15), (1.4, 0.18), (1, 0.2)]
    profile = [(0, 0), *collars, (1, 0.96), (0.7, 0.99), (0, 1)]
    return s.lathe([(r * radius, along * length) for r, along in profile], material, axis="x")


def _bit(left, width, drop, wards, depth, material):
    edge = [(0, 0), (0, 1)]
    for start, end, reach in wards:
        edge += [(start, 1), (start, reach), (end, reach), (end, 1)]
    return s.outline([(left + a * width, -b * drop) for a, b in [*edge, (1, 1), (1, 0)]], depth, material)


def key():
    """The flat steel key of the fuse box."""
    steel = m.steel(scale=2)
    bow = s.outline(
        s.circle(0.0135, (-0.012, 0)), 0.003, steel, [s.circle(0.0032, (-0.019, 0))], bevel=0.0009
    )
    rim = s.torus(0.0113, 0.0004, m.iron(), axis="y", at=(-0.012, -0.0013, 0))
    flash = s.text("⚡", 0.014, m.iron(), depth=0.0032, at=(-0.009, 0, 0))
    teeth = [0.0055, 0.0055, 0.0025, 0.005, 0.0015, 0.0045, 0.002, 0.0022, 0.005, 0.002, 0.0035]
    return s.group(bow, rim, flash, _cut_blade(teeth, 0.004, 0.0032, 0.004, 0.0022, steel))


def small_key():
    """The copper key of the wooden box, on a red loop."""
    copper = m.copper(2)
    diamond = s.smooth(s.circle(0.0145, (-0.0105, 0), 4), 2, closed=True)
    bow = s.outline(diamond, 0.003, copper, [s.circle(0.0055, (-0.0105, 0), 4)], bevel=0.001)
    loop = [(-0.013, -0.003, 0), (-0.024, -0.003, 0.005), (-0.04, 0, -0.003), (-0.038, 0, -0.018)]
    loop += [(-0.026, 0.003, -0.006), (-0.013, 0.003, 0)]
    cord = s.tube(s.smooth(loop, closed=True), 0.0011, m.string("#b02a24"), closed=True)
    bit = _bit(0.02, 0.008, 0.009, [(0.35, 0.65, 0.55)], 0.002, copper)
    return s.group(bow, cord, _shank(0.031, 0.0019, copper), bit)


def iron_key():
    iron = m.metal("#74777d", 0.45, "#4d3324", 0.45, 2)
    bow = s.place(s.torus(0.016, 0.0034, iron, axis="y", at=(-0.016, 0, 0)), scale=(1, 1, 1.3))
    bit = _bit(0.056, 0.021, 0.022, [(0.2, 0.38, 0.5), (0.6, 0.78, 0.7)], 0.004, iron)
    return s.group(bow, _shank(0.083, 0.0036, iron), bit)


def brass_key():
    """The key of the door's chain, with a clover bow."""
    brass = m.brass(0.26, scale=2)
    leaves = [
        s.torus(0.0072, 0.002, brass, axis="y", at=(x, 0, z)) for x, z in s.circle(0.0095, (-0.006, 0), 3, 60)
    ]
    heart = s.sphere(0.004, brass, at=(-0.006, 0, 0))
    neck = s.cylinder(0.002, 0.008, brass, axis="x", at=(-0.002, 0, 0))
    bit = _bit(0.04, 0.014, 0.014, [(0.22, 0.4, 0.45), (0.6, 0.78, 0.45)], 0.0028, brass)
    return s.group(leaves, heart, neck, _shank(0.058, 0.0025, brass), bit)


SHACKLE_REACH = 0.017


def padlock_body():
    """Upright, with its keyhole on the front at the origin."""
    brass, dark = m.brass(scale=2), m.plain("#0e0b08", 0.9)
    body = s.outline(s.rounded(0.06, 0.052, 0.008), 0.022, brass, bevel=0.003)
    s.cut(body, [s.cylinder(0.0052, 0.03, dark, at=(side * SHACKLE_REACH, 0, 0.026)) for side in (-1, 1)])
    bands = [
        s.box((0.0606, 0.0226, 0.0012), m.metal("#6f5426"), 0.003, at=(0, 0, z)) for z in (-0.016, 0.016)
    ]
    boss = s.cylinder(0.0115, 0.003, m.steel(), axis="y", bevel=0.0008, at=(0, -0.011, 0))
    keyhole = s.arc(0.0034, -55, 235, (0, 0.003)) + [(-0.003, -0.0075), (0.003, -0.0075)]
    rivets = [s.rivet(0.0021, m.steel(), at=(x, -0.011, z)) for x in (-0.022, 0.022) for z in (-0.009, 0.009)]
    return s.group(body, bands, boss, s.outline(keyhole, 0.0004, dark, at=(0, -0.0125, 0)), rivets)


def hex_key():
    """The padlock's shackle: a hook whose long leg, on the left, ends in a hexagon."""
    steel, reach = m.steel(0.24, scale=2), SHACKLE_REACH
    bend = [(x, 0, z) for x, z in s.arc(reach, 0, 180, (0, 0.048), 20)]
    hook = s.tube([(reach, 0, 0.022), *bend, (-reach, 0, 0.024)], 0.0045, steel, sides=20, bevel=0.0006)
    tip = s.cylinder(0.0049, 0.034, m.metal("#8d9198"), sides=6, bevel=0.0003, at=(-reach, 0, 0.008))
    return s.group(hook, tip)


def padlock(opened=False):
    shackle = hex_key()
    if opened:
        s.rotate(s.move(shackle, (0, 0, 0.012)), (0, 0, -35), about=(-SHACKLE_REACH, 0, 0))
    return s.group(padlock_body(), shackle)
