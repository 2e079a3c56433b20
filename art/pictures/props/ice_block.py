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
# The first of the hot water has melted a shallow dish in the top, and the can stands upright in it.
DISH_AT, DISH_RADIUS, DISH_DEPTH, DISH_SQUASH = Vector((-0.018, 0.004, SIZE.z / 2)), 0.064, 0.009, 0.3
POOL_DEPTH = 0.004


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


def _wet():
    """Meltwater: a little darker and glossier than the ice, so that it shows on it."""
    return m.plain("#7aa3bf", 0.03, alpha=0.55)


def _melted_dish(block):
    """Hollows the block's top where the water fell, and leaves a pool of it at the bottom of the hollow."""
    vertical = DISH_RADIUS * DISH_SQUASH
    middle = DISH_AT + Vector((0, 0, vertical - DISH_DEPTH))
    s.cut(block, s.sphere(DISH_RADIUS, _wet(), DISH_SQUASH, sides=48, at=middle))
    # The pool's rim meets the hollow where the hollow is as deep as the pool.
    level = POOL_DEPTH - vertical
    rim = DISH_RADIUS * math.sqrt(1 - (level / vertical) ** 2) - 0.0005
    return s.cylinder(rim, 0.0004, _wet(), bevel=0, sides=48, at=middle + Vector((0, 0, level)))


def _trickles():
    """Water that ran over the front edge and froze again on the way down, each with a drop at its foot."""
    runs, top, face = [], SIZE.z / 2 - 0.003, -SIZE.y / 2 - 0.0008
    for x, length in ((-0.046, 0.034), (0.006, 0.052)):
        path = [(x + 0.0015 * math.sin(i), face, top - length * i / 8) for i in range(9)]
        runs.append(s.tube(path, np.linspace(0.0009, 0.0018, 9), _wet(), 8))
        runs.append(s.sphere(0.0028, _wet(), 1.3, sides=12, at=(path[-1][0], face, top - length)))
    return runs


def ice_block(poured=False, **where):
    """It rests on the origin. `poured` stands the can of hot water on it.

    The hot can stands upright in the dish that the first of its water melted, ready to be tipped over.
    """
    block = _chipped(SIZE, 2, turn=(0, 0, 9))
    handle = items.item(HANDLE_ITEM, at=(0, -0.02, -0.002), turn=(0, -12, 8))
    poured_out = ()
    if poured:
        floor = DISH_AT - Vector((0, 0, DISH_DEPTH - 0.0005))
        can = items.item(HOT_CAN_ITEM, at=floor, turn=(0, 0, 30), resting=True)
        poured_out = (_melted_dish(block), s.group(_trickles(), turn=(0, 0, 9)), can)
    lifted = s.group(block, handle, _bubbles(), _cracks(), poured_out, at=(0, 0, SIZE.z / 2 - 0.02))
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
