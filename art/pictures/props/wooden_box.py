"""The chest in the corner of wall A, and the board that leans beside it with the clue to its lock."""

from kit import materials as m, shapes as s
from props import paintings, signs

WIDTH, DEPTH, BODY_HEIGHT, LID_HEIGHT = 0.7, 0.42, 0.335, 0.085
BOARD = 0.022
TRAY_HEIGHT = 0.285
LOCK_PLACE = (0, -DEPTH / 2, 0.225)
CLUE_SIZE = (0.3, 0.42)


def _timber():
    return m.wood("#54331a", "#b4854f", 2, rough=0.5, wear=0.3)


def _sides(low, high):
    x, y, z = WIDTH / 2, DEPTH / 2, (low + 0.0007, high - 0.0007)
    return [
        [s.span((-x, x), run, z, _timber(), bevel=0.003) for run in ((-y, BOARD - y), (y - BOARD, y))],
        [
            s.span(run, (BOARD - y, y - BOARD), z, _timber(), bevel=0.003)
            for run in ((-x, BOARD - x), (x - BOARD, x))
        ],
    ]


def _corner_irons(low, high, rivets):
    """Angle irons down the four corners."""
    iron, levels = m.iron(0.35, 2), [low + (high - low) * (i + 0.5) / rivets for i in range(rivets)]
    faces = []
    for turn, half, out in ((0, WIDTH, DEPTH), (90, DEPTH, WIDTH), (180, WIDTH, DEPTH), (270, DEPTH, WIDTH)):
        strips = [
            [
                s.box((0.044, 0.003, high - low), iron, at=(x, -out / 2 - 0.0012, (low + high) / 2)),
                [s.rivet(0.006, m.brass(scale=3), at=(x, -out / 2 - 0.0026, z)) for z in levels],
            ]
            for x in (0.02 - half / 2, half / 2 - 0.02)
        ]
        faces.append(s.group(strips, turn=(0, 0, turn)))
    return faces


def _lid():
    top, iron = BODY_HEIGHT + LID_HEIGHT, m.iron(0.35, 2)
    boards = [
        s.span((-WIDTH / 2, WIDTH / 2), (y + 0.0008, y + DEPTH / 3 - 0.0008), (top - 0.02, top), _timber())
        for y in (-DEPTH / 2, -DEPTH / 6, DEPTH / 6)
    ]
    bands = [
        s.group(
            s.box((0.04, DEPTH + 0.006, 0.003), iron, at=(0, 0, top + 0.001)),
            s.box((0.04, 0.003, LID_HEIGHT), iron, at=(0, -DEPTH / 2 - 0.0015, top - LID_HEIGHT / 2 + 0.002)),
            [
                s.rivet(0.006, m.brass(scale=3), at=(0, y, top + 0.002), turn=s.FLAT)
                for y in (-0.18, -0.06, 0.06, 0.18)
            ],
            s.box((0.05, DEPTH - 0.06, 0.014), _timber(), at=(0, 0, top - 0.027)),
            at=(x, 0, 0),
        )
        for x in (-0.21, 0.21)
    ]
    catch = s.box((0.03, 0.004, 0.04), m.brass(), at=(0, BOARD + 0.002 - DEPTH / 2, BODY_HEIGHT))
    return s.group(
        boards,
        _sides(BODY_HEIGHT + 0.001, top - 0.02),
        _corner_irons(BODY_HEIGHT + 0.002, top, 1),
        bands,
        catch,
    )


def _handle(side):
    bail = s.smooth([(-0.05, 0, 0), (-0.055, -0.012, -0.05), (0.055, -0.012, -0.05), (0.05, 0, 0)])
    mounts = [s.rivet(0.016, m.iron(scale=2), at=(x, 0.004, 0)) for x in (-0.05, 0.05)]
    return s.group(
        s.tube(bail, 0.005, m.iron(scale=2)),
        mounts,
        at=(side * (WIDTH / 2 + 0.005), 0, 0.24),
        turn=(0, 0, 90 * side),
    )


def wooden_box(lock, angle=0, **where):
    """It stands on the origin with `lock` on its front; `angle` raises the lid."""
    levels = (0.03, 0.13, 0.235, BODY_HEIGHT)
    return s.group(
        s.box((WIDTH + 0.024, DEPTH + 0.024, 0.04), m.dark_wood(1.5), bevel=0.008, at=(0, 0, 0.02)),
        [_sides(low, high) for low, high in zip(levels, levels[1:])],
        _corner_irons(0.04, BODY_HEIGHT - 0.002, 4),
        s.box((WIDTH - 0.04, DEPTH - 0.04, 0.01), m.cloth("#4a1c1c"), at=(0, 0, TRAY_HEIGHT - 0.005)),
        [_handle(side) for side in (-1, 1)],
        s.rotate(_lid(), (-angle, 0, 0), about=(0, DEPTH / 2, BODY_HEIGHT)),
        s.group(lock, at=LOCK_PLACE),
        **where,
    )


def _questions(context):
    for row, name in enumerate(signs.ROW_MARKS):
        y = 27 + 43 * row
        signs.colour(context, "#1d2947")
        signs.mark(context, name, 31, y, 32)
        signs.colour(context, "#6b1f17")
        signs.glyph(context, "?", 73, y, 26, "DejaVu Serif", True)


def clue_board(**where):
    """A card in the frame of wall B's painting asking how many moons, stars and firs. Its wall is y = 0."""
    width, height = CLUE_SIZE
    border, lean = 0.055, 14
    board = s.group(
        s.box((width + 0.02, 0.004, height + 0.02), m.paper(), at=(0, -0.006, 0)),
        s.decal(width, height, _questions, pixels=1200, at=(0, -0.0083, 0)),
        paintings.gilt_frame(width, height, border),
        at=(0, 0, height / 2 + border),
    )
    return s.group(s.group(board, at=(0, -0.14, 0), turn=(-lean, 0, 0)), **where)
