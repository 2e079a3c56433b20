"""Damp brickwork in which every brick is a solid, for walls that are seen from close by."""

import math
import random

from kit import materials as m, shapes as s

LENGTH, COURSE, JOINT = 0.2, 0.07, 0.009
JOINT_DEPTH = 0.008


def clay():
    return m.streaked("grit", "#4c3730", "#976a52", "#8d8276", 0.3, 0.85, 0.5, 0.8, 0.004)


def mortar():
    return m.streaked("grit", "#837d70", "#837d70", "#474639", 0.5, 0.9, 0.3, 0.95)


def wall(x, z, holes=(), **where):
    """The face of a wall at y = 0, over two ranges. `holes` are (left, right, bottom, top).

    A brick's shape follows from its place, so walls of different extent agree where they overlap.
    """
    points, faces, backing = [], [], []
    for row in range(math.floor(z[0] / COURSE), math.ceil(z[1] / COURSE)):
        low, high = row * COURSE, (row + 1) * COURSE
        gaps = sorted(hole[:2] for hole in holes if hole[2] < (low + high) / 2 < hole[3])
        stops = [x[0], *(side for gap in gaps for side in gap), x[1]]
        for start, end in zip(stops[::2], stops[1::2]):
            # The mortar runs on behind the next wall, so that no light gets through a corner.
            a, b = start - JOINT_DEPTH * (start == x[0]), end + JOINT_DEPTH * (end == x[1])
            backing += [(u, JOINT_DEPTH, v) for u, v in ((a, low), (b, low), (b, high), (a, high))]
            for left, right in _course(row, start, end):
                faces += _brick_faces(len(points))
                points += _brick(left, right, low, high)
    quads = [range(first, first + 4) for first in range(0, len(backing), 4)]
    return s.group(s.mesh(points, faces, clay(), grain="x"), s.mesh(backing, quads, mortar()), **where)


def _course(row, start, end):
    shift = row % 2 * LENGTH / 2
    columns = range(math.floor(start / LENGTH) - 1, math.ceil(end / LENGTH) + 1)
    joints = [joint for i in columns if start + 0.03 < (joint := i * LENGTH + shift) < end - 0.03]
    return zip([start, *joints], [*joints, end])


def _brick(left, right, low, high):
    """Three rings of ten points, from the joint to the chipped face."""
    chance = random.Random(f"{left:.3f} {low:.3f}")
    proud, tilt = chance.uniform(-0.003, 0.002), chance.uniform(-0.012, 0.012)
    chips = [chance.uniform(0, 0.002) + 0.006 * chance.random() ** 5 for _ in range(10)]
    rings = []
    for inset, y, chipped in ((0, JOINT_DEPTH + 0.001, 0), (0.0007, 0.003, 0.4), (0.003, 0, 1)):
        a, b = left + JOINT / 2 + inset, right - JOINT / 2 - inset
        c, d = low + JOINT / 2 + inset, high - JOINT / 2 - inset
        along = [a + 0.006, (a + b) / 2, b - 0.006]
        ring = [*((u, c, 0, 1) for u in along), (b, c + 0.006, -1, 0), (b, d - 0.006, -1, 0)]
        ring += [*((u, d, 0, -1) for u in along[::-1]), (a, d - 0.006, 1, 0), (a, c + 0.006, 1, 0)]
        rings += [
            (u + du * chip * chipped, y + proud * chipped + tilt * (u - along[1]), v + dv * chip * chipped)
            for (u, v, du, dv), chip in zip(ring, chips)
        ]
    return rings


def _brick_faces(first):
    sides = [
        [first + ring + corner for corner in (i, (i + 1) % 10, 10 + (i + 1) % 10, 10 + i)]
        for ring in (0, 10)
        for i in range(10)
    ]
    return [*sides, range(first + 20, first + 30)]
