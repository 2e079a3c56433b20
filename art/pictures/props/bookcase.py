"""A library's bookcases, and loose volumes to lay about."""

import collections
import random

from mathutils import Euler, Vector

from kit import materials as m, shapes as s

HIDES = ("#5c241c", "#7a4a26", "#27443a", "#263650", "#3d2618", "#8a6a3e", "#6b2f26", "#2f4f52", "#b09a70")
LABELS = ("#1c1512", "#7c231b", "#c9b78c")
DEPTH, UPRIGHT, PITCH, PLINTH = 0.26, 0.075, 0.315, 0.14


class _Shelving:
    """Gathers books into one mesh for each material, since hundreds of objects would be slow to build."""

    def __init__(self):
        self.heaps = collections.defaultdict(lambda: ([], []))

    def _slice(self, material, thickness, levels, proud, pose):
        points, faces = self.heaps[material]
        spine = [
            (thickness / 2 * (1 + x), -thickness * 0.22 * y - proud) for x, y in s.arc(1, 0, 180, steps=4)
        ]
        ring = [*spine, (0, 0.17), (thickness, 0.17)]
        first, count = len(points), len(ring)
        points += [pose(Vector((x, y, level))) for level in levels for x, y in ring]
        for i in range(count):
            a, b = first + i, first + (i + 1) % count
            faces.append((a, b, b + count, a + count))
        faces.append(range(first + count, first + 2 * count))

    def add(self, binding, thickness, height, at, lean=0):
        hide, label, bands = binding

        def pose(point):
            point.rotate(Euler((0, lean, 0)))
            return point + Vector(at)

        self._slice(m.leather(hide, 0.3), thickness, (0, height), 0, pose)
        for band in bands:
            levels = (band * height, band * height + 0.005)
            self._slice(m.plain("#d9ae58", 0.45, 0.5), thickness, levels, 0.002, pose)
        if label:
            self._slice(m.plain(label), thickness, (0.64 * height, 0.78 * height), 0.001, pose)

    def build(self):
        return [s.mesh(points, faces, material) for material, (points, faces) in self.heaps.items()]


def _binding(chance):
    bands = chance.choice(((0.08, 0.9), (0.06, 0.11, 0.86, 0.91), (0.12, 0.29, 0.46, 0.61, 0.79), (0.6, 0.8)))
    return chance.choice(HIDES), chance.choice((*LABELS, None)), bands


def _fill(shelving, left, right, level, chance):
    """Runs of matching volumes among odd ones, ending in one that leans or in a pile."""
    x, end = left + 0.004, right - chance.choice((0.06, 0.12, 0.12, 0.3))
    while x < end:
        binding, height = _binding(chance), chance.uniform(0.18, 0.27)
        usual = chance.uniform(0.022, 0.05)
        for _ in range(chance.choice((1, 1, 1, 2, 3, 6))):
            thickness = usual * chance.uniform(0.85, 1.15)
            if x < end:
                shelving.add(binding, thickness, height, (x, 0.035 - DEPTH + chance.uniform(0, 0.02), level))
                x += thickness + 0.0015
    if right - x > 0.25:
        for index in range(chance.randint(2, 4)):
            at = (right - chance.uniform(0.005, 0.03), 0.03 - DEPTH, level + index * 0.04)
            shelving.add(_binding(chance), 0.038, chance.uniform(0.19, 0.22), at, -1.5708)
    elif right - x > 0.08:
        shelving.add(_binding(chance), 0.028, 0.22, (x + 0.055, 0.04 - DEPTH, level), -0.27)


def bookcase(bays, bay=0.8, rows=8, seed=0, **where):
    """It stands against the plane y = 0 and runs from x = 0 to the right."""
    chance, shelving, wood = random.Random(seed), _Shelving(), m.dark_wood(rough=0.38)
    width, height = bays * bay, PLINTH + rows * PITCH
    parts = [s.span((0, width), (-0.02, 0), (0, height), wood)]
    for index in range(bays + 1):
        x = index * bay
        parts.append(s.span((x - UPRIGHT / 2, x + UPRIGHT / 2), (-DEPTH - 0.015, 0), (0, height), wood))
        parts += [
            s.cylinder(0.008, height, wood, sides=10, at=(x + flute, -DEPTH - 0.015, height / 2))
            for flute in (-0.02, 0, 0.02)
        ]
    for row in range(rows):
        level = PLINTH + row * PITCH
        parts.append(s.span((0, width), (-DEPTH, 0), (level - 0.032, level), wood, bevel=0.008))
        for index in range(bays):
            _fill(shelving, index * bay + UPRIGHT / 2, (index + 1) * bay - UPRIGHT / 2, level, chance)
    return s.group(parts, shelving.build(), **where)


def ladder(height=2.6, reach=0.5, **where):
    """It leans on the plane y = 0."""
    wood = m.oak()
    rails = [s.box((0.03, 0.075, height), wood, at=(x, 0, height / 2)) for x in (-0.2, 0.2)]
    rungs = [s.box((0.4, 0.09, 0.024), wood, at=(0, 0, 0.25 * step)) for step in range(1, int(height / 0.25))]
    return s.group(s.group(rails, rungs, at=(0, -reach, 0), turn=(-57 * reach / height, 0, 0)), **where)


def volume(size, hide, **where):
    """A book lying on z = 0 with its spine towards the viewer."""
    length, width, thickness = size
    leather, half = m.leather(hide, 0.3), thickness / 2
    boards = [
        s.box((length, width, 0.004), leather, 0.0015, at=(0, 0, z)) for z in (0.002, thickness - 0.002)
    ]
    leaves = [
        s.box(
            (length - 0.008 - i % 2 * 0.001, width - 0.006, thickness / 10),
            m.paper("#d0ba88"),
            at=(0, 0, thickness * (i + 1.5) / 10),
        )
        for i in range(8)
    ]
    spine = [s.cylinder(half, length, leather, axis="x")]
    spine.append(
        s.cylinder(
            half + 0.0004, length * 0.17, m.leather("#1c1512"), axis="x", bevel=0, at=(-length * 0.2, 0, 0)
        )
    )
    spine += [
        s.torus(half, 0.0013, m.gilt(), axis="x", at=(length * x, 0, 0))
        for x in (-0.44, -0.3, -0.1, 0.1, 0.3, 0.44)
    ]
    return s.group(boards, leaves, s.group(spine, at=(0, -width / 2, half), scale=(1, 0.45, 1)), **where)


def pile(hides, **where):
    chance, level, volumes = random.Random(hides[0]), 0, []
    for index, hide in enumerate(hides):
        size = (0.25 - 0.017 * index, 0.175 - 0.011 * index, chance.uniform(0.026, 0.044))
        volumes.append(
            volume(
                size, hide, at=(chance.uniform(-0.01, 0.01), 0, level), turn=(0, 0, chance.uniform(-11, 11))
            )
        )
        level += size[2]
    return s.group(volumes, **where)
