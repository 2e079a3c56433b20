"""What has been put away in the attic and forgotten. None of it can be touched."""

import math
import random

from kit import materials as m, shapes as s, stage


def ski(**where):
    """It stands on its tail, its running face towards +Y."""
    wood, rings = m.wood("#5c3a1f", "#b98c58", rough=0.4, wear=0.35), []
    for step in range(41):
        z = 1.7 * step / 40
        tip = max(0, (z - 1.45) / 0.25)
        half, y = 0.042 * math.sqrt(1.002 - tip**3), -0.09 * tip**2
        rings.append([(-half, y, z), (-half * 0.8, y - 0.016, z), (half * 0.8, y - 0.016, z), (half, y, z)])
    binding = [(x, -0.012 - y, 0.82) for x, y in s.arc(0.046, 0, 180)]
    return s.group(
        s.loft(rings, wood),
        s.box((0.07, 0.01, 0.24), m.iron(), at=(0, -0.018, 0.72)),
        s.tube(binding, 0.011, m.leather()),
        **where,
    )


def crate(size, **where):
    """Slatted, standing on z = 0."""
    (x, y), height = (side / 2 for side in size[:2]), size[2]
    wood = m.wood("#5c4c39", "#b09c7c", 1.2, rough=0.8)
    slats = [
        s.span((-x, x), (-y, y), (height * row / 3 + 0.008, height * (row + 1) / 3), wood) for row in range(3)
    ]
    battens = [
        s.span((side - 0.03, side + 0.03), (-y - 0.015, y + 0.015), (0, height + 0.015), wood, grain="z")
        for side in (0.04 - x, x - 0.04)
    ]
    return s.group(slats, battens, **where)


def snowshoe(**where):
    """A bent frame laced with hide, hanging by its toe from a nail at the origin."""
    length, hide = 0.72, m.string("#b79a68")

    def edge(side, share):
        half = 0.165 * math.sin(math.pi * share**0.62) ** 0.8 * (1 - 0.45 * share)
        return side * half, -0.02, 0.02 - share * length

    shares = [(step / 30) ** 1.5 for step in range(30)]
    frame = [edge(1, share) for share in shares] + [edge(-1, share) for share in (0.999, *shares[:0:-1])]
    lacing = [
        s.tube([edge(side, step / 22), edge(-side, step / 22 + 0.17)], 0.0028, hide, 6)
        for side in (-1, 1)
        for step in range(17)
    ]
    return s.group(
        s.tube(frame, 0.011, m.oak(), closed=True),
        [s.tube([edge(-1, share), edge(1, share)], 0.011, m.leather()) for share in (0.22, 0.6)],
        lacing,
        s.cylinder(0.006, 0.08, m.iron(), axis="y", at=(0, -0.02, 0)),
        **where,
    )


def cobweb(size, **where):
    """It fills a corner at the origin, reaching right and down."""

    def draw(context):
        chance = random.Random(1)
        context.set_source_rgba(0.85, 0.88, 0.92, 0.55)
        context.set_line_width(0.45)
        spokes = [(math.cos(a), math.sin(a)) for a in (math.radians(step * 15) for step in range(7))]
        for x, y in spokes:
            context.move_to(0, 0)
            context.line_to(x * 85, y * 85)
        for reach in range(14, 86, 8):
            for first, second in zip(spokes, spokes[1:]):
                if chance.random() < 0.87:
                    sag = [(a + b) * reach * 0.46 for a, b in zip(first, second)]
                    context.move_to(*(side * reach for side in first))
                    context.curve_to(*sag, *sag, *(side * reach for side in second))
        context.stroke()

    return s.group(stage.shadowless(s.decal(size, size, draw, at=(size / 2, 0, -size / 2))), **where)
