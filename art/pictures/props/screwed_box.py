"""The oak case on the attic's wall B, with a chessboard on its lid, and the plate that it holds."""

from kit import materials as m, shapes as s
from props import signs

WIDTH, DEPTH, HEIGHT = 0.6, 0.15, 0.75
SIDE = 0.075
LID = 0.018
SCREWS = [(x, z) for x in (-0.2547, 0.2547) for z in (-0.3283, 0.3283)]
PLATE_SHAPE = (100, 63)


def case(**where):
    """Its back is centred on the origin."""
    oak = m.oak(1.5, wear=0.3)
    x, z, y = WIDTH / 2, HEIGHT / 2, (-DEPTH, 0)
    sides = [
        (
            s.span(sorted((side * x, side * (x - SIDE))), y, (-z, z), oak),
            s.span((SIDE - x, x - SIDE), y, sorted((side * z, side * (z - SIDE))), oak),
        )
        for side in (-1, 1)
    ]
    baize = s.box((WIDTH - SIDE, 0.02, HEIGHT - SIDE), m.cloth("#2f5a44", 1.3), at=(0, -0.02, 0))
    return s.group(sides, baize, _sockets(-DEPTH), **where)


def lid(**where):
    """It lies on a case that has the same origin."""
    front, square = -DEPTH - LID, 0.05
    woods = m.wood("#b89868", "#ead6ab", 3, rough=0.35), m.dark_wood(3, rough=0.35)
    squares = [
        s.box(
            (square, 0.003, square),
            woods[(row + column + 1) % 2],
            0.0005,
            grain="xz"[(row + column) % 2],
            at=((column - 3.5) * square, front, (row - 3.5) * square),
        )
        for row in range(8)
        for column in range(8)
    ]
    brass = m.brass(0.4, 0.4, 2)
    corner = [
        (0.045, 0.046),
        (-0.075, 0.046),
        (-0.075, 0.02),
        (-0.03, -0.03),
        (0.02, -0.075),
        (0.045, -0.075),
    ]
    corners = [
        s.outline([(a * x / abs(x), b * z / abs(z)) for a, b in corner], 0.005, brass, at=(x, front, z))
        for x, z in SCREWS
    ]
    return s.group(
        s.box((WIDTH + 0.004, LID, HEIGHT + 0.004), m.oak(1.3, wear=0.3), at=(0, front + LID / 2, 0)),
        squares,
        [
            s.tube([(x, front, z) for x, z in s.rounded(*size, 0.004)], radius, material, closed=True)
            for size, radius, material in (
                ((0.412, 0.412), 0.005, brass),
                ((0.45, 0.52), 0.007, m.dark_wood(2)),
            )
        ],
        corners,
        _sockets(front - 0.0025),
        **where,
    )


def plate(width, **where):
    """Ivory enamel in a brass rim: each chess piece over its suit."""
    height = width * PLATE_SHAPE[1] / PLATE_SHAPE[0]
    rim = [(x, -width * 0.006, z) for x, z in s.rounded(width * 0.98, height - width * 0.02, width * 0.04)]
    enamel = m.painted_steel("#e6dcc0", 0.14, 0.6 / width, "#8d7b60", 0.5)
    return s.group(
        s.outline(s.rounded(width * 0.98, height - width * 0.02, width * 0.04), width * 0.012, enamel),
        s.tube(rim, width * 0.01, m.brass(0.3, 0.35), closed=True),
        s.decal(width, height, _pairs, PLATE_SHAPE, 1400, at=(0, -width * 0.0065, 0)),
        **where,
    )


def _pairs(context):
    signs.colour(context, "#17130f")
    for index, (piece, suit) in enumerate(zip(signs.CHESS, signs.SUITS)):
        x = 16.25 + 22.5 * index
        signs.glyph(context, piece, x, 18, 17)
        signs.glyph(context, suit, x, 46.5, 14)
        for side in (-1, 1):
            signs.line(context, 0.9, (x + side * 1.3, 30.5), (x + side * 1.3, 35.5))
        signs.rounded_path(context, x, 31.5, 20.4, 52, 2.5)
        signs.pen(context, 0.35)
        context.stroke()


def _sockets(y):
    return [
        s.group(
            s.torus(0.014, 0.004, m.steel(0.4, 0.4, 3), axis="y"),
            s.cylinder(0.013, 0.002, m.plain("#060504", 1), axis="y"),
            at=(x, y, z),
        )
        for x, z in SCREWS
    ]
