"""The slotted screw that the screwdriver's flat blade turns, modelled closely enough to be seen large."""

from kit import materials as m, shapes as s

# The slot runs edge to edge and is cut deep enough to notch the rim, so that it reads as one bold line
# even where the head is drawn only a few pixels wide.
SLOT_WIDTH, SLOT_FLOOR = 0.38, 0.09


def head(radius, slot=24, **where):
    """It stands out of the plane y = 0, its slot at `slot` degrees."""
    profile = [(0, 0), (1, 0), (1, 0.14), (0.95, 0.25), (0.8, 0.36), (0.55, 0.44), (0.28, 0.48), (0, 0.49)]
    # Fine rings keep the cut's edge clean: coarse faces shade it into a saw.
    fine = [tuple(point) for point in s.resample(profile, 0.04)]
    dome = s.lathe(fine, m.metal("#d3d6da", 0.34, "#80786e", 0.25, 0.1), axis="y", sides=96)
    depth = 0.6
    groove = s.box(
        (2.4, depth, SLOT_WIDTH),
        m.plain("#1f1c18", 0.75, 0.3),
        0.01,
        at=(0, -SLOT_FLOOR - depth / 2, 0),
        turn=(0, slot, 0),
    )
    s.cut(dome, groove)
    return s.group(dome, scale=radius, **where)
