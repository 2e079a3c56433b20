"""The cross-head screw that the screwdriver turns, modelled closely enough to be seen large."""

from kit import materials as m, shapes as s


def head(radius, **where):
    """It stands out of the plane y = 0."""
    profile = [(0, 0), (1, 0), (1, 0.14), (0.95, 0.25), (0.8, 0.36), (0.55, 0.44), (0.28, 0.48), (0, 0.49)]
    dome = s.lathe(profile, m.metal("#d3d6da", 0.34, "#80786e", 0.25, 0.1), axis="y", sides=48)
    wedge = [(-0.72, 0.5), (-0.16, 0.06), (0.16, 0.06), (0.72, 0.5), (0.72, 0.7), (-0.72, 0.7)]
    for turn, width in ((0, 0.27), (90, 0.271)):
        rings = [[(x, -y, z) for x, y in wedge] for z in (-width / 2, width / 2)]
        s.cut(dome, s.loft(rings, m.plain("#26231f", 0.6, 0.5), turn=(0, turn + 14, 0)))
    return s.group(dome, scale=radius, **where)
