"""The pad of tracing paper, and the knife that pins it to the cabinet.

The origin is under the middle of the sheets; the binding is on the +Y side.
"""

import math
import random

from kit import materials as m, shapes as s
from props import drawings, signs

SHEET = 0.19
BINDING = 0.04
BOARD = 0.006
KNIFE_POINT = (-0.022, SHEET / 2 + 0.027, 0)
FIGURES = ("circle", "square")  # from the top sheet down


def pad(turned=0, complete=False):
    """`turned` sheets are rolled up to the binding. `complete` puts the torn-out third sheet back."""
    edge = SHEET / 2
    across = (-edge - 0.005, edge + 0.005)
    return s.group(
        s.span(across, (-edge - 0.005, edge + BINDING), (0, BOARD), m.paper("#a8946c", 1.5)),
        s.span(
            across,
            (edge - 0.002, edge + BINDING + 0.001),
            (0, BOARD + 0.005),
            m.leather("#2f4a3c", 0.4),
            bevel=0.002,
        ),
        [
            s.rivet(0.005, m.brass(scale=3), at=(x, edge + 0.02, BOARD + 0.005), turn=s.FLAT)
            for x in (-0.07, 0.07)
        ],
        _stack(FIGURES[turned:], complete),
        [_rolled(index) for index in range(turned)],
    )


def knife(lean=0):
    """Stuck point down in the binding, its edge to the right; `lean` tips it by degrees."""
    steel, brass = m.metal("#aab0b8", 0.24, "#70665c", 0.1, 1.2), m.brass(scale=3)

    def section(z, back, edge):
        grind = edge - 0.35 * (edge - back)
        return [(back, -0.0015, z), (grind, -0.0013, z), (edge, 0, z), (grind, 0.0013, z), (back, 0.0015, z)]

    heights = [step * 0.01 for step in range(15)]
    blade = s.loft(
        [
            section(
                z,
                -0.012 + 0.009 * max(0, 1 - z / 0.05),
                -0.001 + 0.022 * math.sin(min(z / 0.08, 1) * math.pi / 2),
            )
            for z in heights
        ],
        steel,
    )
    blade.data.auto_smooth_angle = 0.1
    grip = [
        (-0.012, 0.14),
        (-0.015, 0.2),
        (-0.012, 0.25),
        (0.022, 0.252),
        (0.012, 0.225),
        (0.018, 0.185),
        (0.012, 0.14),
    ]
    whole = s.group(
        blade,
        s.outline(s.rounded(0.05, 0.008, 0.004, (0.004, 0.143)), 0.02, brass),
        s.outline(s.smooth(grip, closed=True), 0.018, m.wood("#2a130c", "#74381f", 4, 0.3), bevel=0.006),
        [s.rivet(0.0032, brass, at=(0.001, -0.009, z)) for z in (0.165, 0.195, 0.226)],
    )
    return s.place(whole, KNIFE_POINT, (-14, lean - 15, 0), 0.8)


def _stack(figures, complete):
    """The sheets that lie flat, as one drawing: real translucent sheets would render grainy."""

    def draw(context):
        # Nearly the third sheet's tone: the knife's overlays cover the pad with or without that sheet.
        signs.colour(context, "#d2d2c6")
        context.paint()
        context.save()
        (drawings.third_sheet if complete else _stub)(context)
        context.restore()
        for figure in reversed(figures):
            signs.colour(context, "#e9e2cc", 0.2)
            context.paint()
            signs.colour(context, "#0b0908")
            drawings.tracing(context, figure)
            # A turned-down corner shows that there is a sheet to lift.
            fold = 26 + 16 * (figure == FIGURES[0])
            for colour, alpha, reach in (("#4a3d28", 0.4, 2.5), ("#faf7ec", 1, 0)):
                signs.colour(context, colour, alpha)
                corner = 300 - fold - reach
                signs.path(context, [(300, 300 - fold), (300 - fold, 300), (corner, corner)])
                context.fill()

    return s.decal(SHEET, SHEET, draw, (300, 300), 1100, at=(0, 0, BOARD + 0.001), turn=s.FLAT)


def _stub(context):
    chance = random.Random(21)
    tear = [(x, 34 + 12 * math.sin(x / 47) + chance.uniform(-4, 4)) for x in range(300, -1, -6)]
    for colour, drop in (("#4a3d28", 4), ("#fffdf4", 1.5), (drawings.TRACING_PAPER, -1)):
        signs.colour(context, colour)
        signs.path(context, [(0, 0), (300, 0), *((x, y + drop) for x, y in tear)])
        context.fill()


def _rolled(index):
    """A sheet rolled back on itself; the second rolls around the first."""
    rows = []
    for step in range(40):
        angle = step * 0.2
        radius = (0.0115 + 0.0045 * index) * (1 - angle * 0.03)
        rows.append(
            [
                (
                    x,
                    SHEET / 2 - 0.001 - radius * flare * math.sin(angle),
                    BOARD + 0.003 + (0.0115 + 0.0045 * index - radius * math.cos(angle)) * flare,
                )
                for x, flare in ((-SHEET / 2, 0.9), (SHEET / 2 - 0.004 * index, 1.15))
            ]
        )
    return s.loft(rows, m.paper("#ece7d6", 2), closed=False)
