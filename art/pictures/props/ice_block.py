"""The block of ice outside the door, frozen round the screwdriver's handle, and what is left of it."""

import itertools
import math
import random

import numpy as np
from mathutils import Vector

from kit import materials as m, shapes as s
from props import items

SIZE = Vector((0.2, 0.15, 0.12))
HANDLE_ITEM, HOT_CAN_ITEM, EMPTY_CAN_ITEM = 25, 32, 3
CAN_SEAT, CAN_LEAN = (-0.018, 0, SIZE.z / 2 - 0.008), 14


def _chipped(size, seed, **where):
    """A block with its corners and edges knocked off."""
    chance = random.Random(seed)
    block = s.box(size, m.clear_ice(), 0)
    for corner in itertools.product((-1, 1), (-1, 1), (-1, 0, 1)):
        facing = Vector([side * chance.uniform(0.35, 1) for side in corner]).normalized()
        reach = sum(abs(along) * side / 2 for along, side in zip(facing, size))
        chisel = s.box((1, 1, 1), m.clear_ice(), 0, at=facing * (0.5 + reach * chance.uniform(0.8, 0.92)))
        chisel.rotation_euler = facing.to_track_quat("Z", "Y").to_euler()
        s.cut(block, chisel)
    points, faces = [each.co.copy() for each in block.data.vertices], [
        each.vertices[:] for each in block.data.polygons
    ]
    s.remove(block)
    return s.mesh(points, faces, m.clear_ice(), bevel=0.02 * min(size), **where)


def _cracks():
    """Thin white flaws that run in from the faces."""
    chance = random.Random(8)
    flaws = []
    for x, z, heading in ((-0.085, 0.04, -0.5), (0.085, -0.03, 2.6), (0.03, 0.05, -1.2), (-0.05, -0.04, 0.4)):
        path = []
        for _ in range(9):
            path.append((x, 0.008 - SIZE.y / 2 + chance.uniform(0, 0.004), z))
            bearing = heading + chance.gauss(0, 0.5)
            x, z = x + 0.005 * math.cos(bearing), z + 0.005 * math.sin(bearing)
        flaws.append(s.tube(path, np.linspace(0.0006, 0.0001, 9), m.plain("#ffffff"), 4))
    return flaws


def _bubbles():
    chance = random.Random(5)
    bubble = s.sphere(0.001, m.plain("#f4f9ff", 0.3), sides=8)
    places = [[chance.triangular(-0.42, 0.42) * side for side in SIZE] for _ in range(150)]
    return [bubble, *(s.copy(bubble, place, scale=chance.uniform(0.4, 1.5)) for place in places)]


def ice_block(poured=False, **where):
    """It rests on the origin. `poured` stands the can of hot water on it.

    The hot can has melted itself a seat near one edge and leans out over it, ready to be tipped.
    """
    block = _chipped(SIZE, 2, turn=(0, 0, 9))
    handle = items.item(HANDLE_ITEM, at=(0, -0.02, -0.002), turn=(0, -12, 8))
    can = poured and items.item(HOT_CAN_ITEM, at=CAN_SEAT, turn=(0, -CAN_LEAN, 0), resting=True)
    lifted = s.group(block, handle, _bubbles(), _cracks(), can, at=(0, 0, SIZE.z / 2 - 0.02))
    return s.group(lifted, **where)


def melt_water(**where):
    """The puddle, the last shards and the can on its side."""
    shards = [
        _chipped((0.04 - 0.005 * seed, 0.026, 0.018), seed, at=(x, y, 0.006), turn=(0, 10, 50 * seed))
        for seed, (x, y) in enumerate(((0.085, 0.05), (0.1, -0.02), (0.03, 0.085), (-0.07, -0.06)))
    ]
    water = m.surface("grit", m.linear("#33465a"), m.linear("#7c92a8"), (0.4, 0.4), rough=0.1, bump=0.0004)
    puddle = s.cylinder(0.17, 0.002, water, at=(0, 0, -0.003))
    can = items.item(EMPTY_CAN_ITEM, at=(-0.11, 0.12, 0.036), turn=(0, 88, -55))
    return s.group(puddle, shards, can, **where)
