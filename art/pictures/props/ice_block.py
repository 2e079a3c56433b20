"""The block of ice outside the door, frozen round the screwdriver's handle, and what is left of it."""

import math
import random

import numpy as np
from mathutils import Vector, noise

from kit import materials as m, shapes as s, stage
from props import items

SIZE = Vector((0.2, 0.15, 0.12))
HANDLE_ITEM, HOT_CAN_ITEM, EMPTY_CAN_ITEM = 25, 32, 3


def _lump(size, material, squareness=0.22, roughness=0.006, **where):
    """A rounded box with a dented skin."""

    def point(around, up):
        smooth = Vector((math.cos(up) * math.cos(around), math.cos(up) * math.sin(around), math.sin(up)))
        place = smooth / sum(abs(each) ** (2 / squareness) for each in smooth) ** (squareness / 2) * size / 2
        dents = noise.noise(place * 13) * 1.6 + noise.voronoi(place * 24)[0][0] - 0.5
        return place + smooth * dents * roughness

    rings = [
        [point(around, up) for around in np.linspace(0, math.tau, 96, endpoint=False)]
        for up in np.linspace(-math.pi / 2, math.pi / 2, 56)
    ]
    return s.loft(rings, material, caps=False, **where)


def _bubbles():
    chance = random.Random(5)
    bubble = s.sphere(0.001, m.plain("#f4f9ff", 0.3), sides=8)
    places = [[chance.triangular(-0.42, 0.42) * side for side in SIZE] for _ in range(150)]
    return [bubble, *(s.copy(bubble, place, scale=chance.uniform(0.4, 1.5)) for place in places)]


def ice_block(poured=False, **where):
    """It rests on the origin. `poured` stands the can of hot water on it."""
    block = _lump(SIZE, m.clear_ice())
    handle = items.item(HANDLE_ITEM, turn=(0, -12, 15))
    frost = _lump(Vector((0.15, 0.105, 0.014)), m.snow(4), 0.7, 0.005, at=(0.008, 0.012, SIZE.z / 2 - 0.002))
    top = items.item(HOT_CAN_ITEM, at=(0, 0, SIZE.z / 2 - 0.006), resting=True) if poured else None
    if poured:
        s.remove(frost)
    lifted = s.group(stage.shadowless(block), handle, _bubbles(), top or frost, at=(0, 0, SIZE.z / 2 - 0.012))
    return s.group(lifted, **where)


def melt_water(**where):
    """The puddle, the last shards and the can on its side."""
    chance = random.Random(3)
    shards = [
        _lump(
            Vector((chance.uniform(0.02, 0.05), chance.uniform(0.02, 0.03), 0.016)),
            m.clear_ice(),
            0.6,
            0.003,
            at=(x, y, 0.004),
            turn=(0, 0, chance.uniform(0, 180)),
        )
        for x, y in ((0.085, 0.05), (0.1, 0.0), (0.03, 0.075), (-0.06, -0.06))
    ]
    puddle = _lump(Vector((0.27, 0.21, 0.004)), m.plain("#56708c", 0.08), 0.9, 0.012)
    can = items.item(EMPTY_CAN_ITEM, at=(-0.11, 0.12, 0.036), turn=(0, 88, -55))
    return s.group(s.place(puddle, scale=(1, 1, 0.15)), stage.shadowless(s.group(shards)), can, **where)
