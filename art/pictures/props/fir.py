"""A fir laden with snow."""

import math
import random

from mathutils import Euler, Vector

from kit import materials as m, shapes as s

TIERS = 17
STATIONS = 7


class _Heap:
    """Points and faces gathered for one mesh, since a thousand small objects would be slow to build."""

    def __init__(self):
        self.points, self.faces = [], []

    def add(self, corners):
        self.faces.append(range(len(self.points), len(self.points) + len(corners)))
        self.points += corners


def _spine(root, heading, length, share):
    """A bough sags under its load and lifts again at the tip."""
    return root + heading * length * share + Vector((0, 0, -length * (0.85 * share - 0.3 * share**2)))


def _needles(heap, root, heading, length, chance):
    across = heading.cross(Vector((0, 0, 1)))
    for step in range(1, 15):
        share = step / 14
        start, behind = (_spine(root, heading, length, each) for each in (share, share - 0.16))
        for side in (-1, -0.3, 0.3, 1):
            reach = length * chance.uniform(0.2, 0.36) * (1.25 - 0.8 * share)
            sag = Vector((0, 0, -reach * chance.uniform(0.4, 1.0)))
            heap.add([start, behind, start + (across * side + heading * 0.45) * reach + sag])


def _load(heap, root, heading, length, chance):
    across = heading.cross(Vector((0, 0, 1)))
    rings = []
    for station in range(STATIONS + 1):
        share = station / STATIONS
        width = length * 0.2 * math.sin(math.pi * share) ** 0.6 * chance.uniform(0.6, 1.25) + 0.002
        middle = _spine(root, heading, length, 0.25 + 0.76 * share)
        rings.append(
            [
                middle + across * x + Vector((0, 0, z * 0.8 - width * 0.25))
                for x, z in s.arc(width, 0, 180, steps=4)
            ]
        )
    for near, far in zip(rings, rings[1:]):
        for i in range(4):
            heap.add([near[i], near[i + 1], far[i + 1], far[i]])


def fir(seed=0, **where):
    """One metre high with its foot at the origin; scale it."""
    chance = random.Random(seed)
    needles, snow = _Heap(), _Heap()
    for tier in range(TIERS):
        height = 1 - 0.82 * ((tier + 0.6) / TIERS) ** 1.15
        boughs = 5 + tier // 3
        for bough in range(boughs):
            heading = Vector((1, 0, 0))
            heading.rotate(Euler((0, 0, (bough + chance.random() * 0.7) * math.tau / boughs + tier)))
            root = Vector((0, 0, height + chance.uniform(-0.012, 0.012)))
            length = (0.025 + 0.29 * (1 - height)) * chance.uniform(0.75, 1.15)
            _needles(needles, root, heading, length, chance)
            if chance.random() < 0.85:
                _load(snow, root, heading, length, chance)
    cover = s.mesh(snow.points, snow.faces, m.plain("#e6edf7", 0.9))
    cover.data.auto_smooth_angle = math.pi
    tree = s.group(
        s.lathe([(0.018, -0.05), (0.001, 1.02)], m.plain("#2a1d15", 0.9), sides=8),
        s.lathe([(0.1, 0.16), (0.001, 0.95)], m.plain("#0c1a17", 1), sides=8),
        s.mesh(needles.points, needles.faces, m.plain("#1f3b32", 0.9)),
        cover,
        **where,
    )
    # Copies share a mesh only if it has no modifiers.
    for solid in tree.children:
        solid.modifiers.clear()
    return tree
