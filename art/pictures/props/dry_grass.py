"""A tuft of last summer's grass, standing out of the snow."""

import random

from mathutils import Vector

from kit import materials as m, shapes as s


def dry_grass(seed, height=0.22, stalks=22, **where):
    chance = random.Random(seed)
    blades = []
    for _ in range(stalks):
        lean = Vector((chance.gauss(0.1, 0.25), chance.gauss(0, 0.25), 0))
        tall = height * chance.uniform(0.4, 1)
        path = [
            lean * (0.05 + tall * (i / 10) ** 2.2) + Vector((0, 0, tall * i / 10 - 0.03)) for i in range(11)
        ]
        straw = m.plain(chance.choice(["#8a7146", "#5f4a2c", "#a8905c"]), 0.7)
        blades.append(s.tube(path, [0.0012 - 0.00008 * i for i in range(11)], straw, 5))
        if tall > 0.75 * height:
            blades += [
                s.sphere(
                    0.0017,
                    straw,
                    2.4,
                    6,
                    at=path[-2].lerp(path[-1], i / 4) + Vector(((-1) ** i * 0.002, 0, 0)),
                )
                for i in range(7)
            ]
    return s.group(blades, **where)
