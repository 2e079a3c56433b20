"""The dial of the cabinet's drawer lock, which the plaque on wall A repeats in small."""

from kit import materials as m, shapes as s

POINTER = [(0, 0.8), (-0.4, 0.16), (-0.15, 0.2), (-0.17, -0.56), (0.17, -0.56), (0.15, 0.2), (0.4, 0.16)]


def dial(radius, angle=0):
    """An ivory face in a knurled brass rim, its one pointer `angle` degrees clockwise from up."""
    brass = m.brass(scale=0.08)
    rim = [(1, 0), (1, 0.2), (0.97, 0.25), (0.9, 0.26), (0.86, 0.22), (0.85, 0.16)]
    knurls = [s.sphere(0.036, brass, sides=8, at=(x, -0.235, z)) for x, z in s.circle(0.945, sides=64)]
    face = s.cylinder(
        0.87,
        0.16,
        m.surface("mottle", m.linear("#c4b896"), m.linear("#efe7cf"), tile=(4, 4), rough=0.4),
        axis="y",
        at=(0, -0.08, 0),
    )
    return s.group(
        s.lathe(rim, brass, axis="y", sides=96),
        knurls,
        face,
        s.torus(0.8, 0.008, m.plain("#5b4a30"), axis="y", sides=96, at=(0, -0.16, 0)),
        s.outline(POINTER, 0.14, m.plain("#15171c", 0.45), bevel=0.025, at=(0, -0.22, 0)),
        s.rivet(0.085, brass, at=(0, -0.29, 0)),
        turn=(0, angle, 0),
        scale=radius,
    )
