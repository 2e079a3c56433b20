"""The brass plaque high on wall A, whose nine dials spell the turns of the drawer lock."""

from kit import materials as m, shapes as s
from props import signs
from props.drawer_dial import dial
from props.patina import patina

UP, RIGHT, DOWN, LEFT = 0, 90, 180, 270
TURNS = (UP, RIGHT, UP, LEFT, UP, RIGHT, DOWN, RIGHT, UP)
SIZE = (0.62, 0.17)
PITCH = 0.063


def _scrolls(context):
    signs.colour(context, "#2a1c0c", 0.85)
    for y, side in ((4.6, 1), (22.8, -1)):
        for way in (-1, 1):
            signs.line(context, 0.3, (50 + way * 3, y), (50 + way * 38, y))
            signs.line(context, 0.15, (50 + way * 5, y + side * 0.9), (50 + way * 30, y + side * 0.9))
            signs.ring_path(context, 50 + way * 39, y, 0.5)
        signs.path(context, [(48, y), (50, y - 1.2), (52, y), (50, y + 1.2)])
        context.fill()


def plaque(legible=False, **where):
    """Its back is centred on the origin. Unless `legible`, the dials are only the smudges seen from below."""
    width, height = SIZE
    places = [((index - len(TURNS) // 2) * PITCH, -0.02, 0) for index in range(len(TURNS))]
    if legible:
        dials = [s.place(dial(0.029, angle), place) for place, angle in zip(places, TURNS)]
    else:
        dials = [s.rivet(0.022, m.plaster("#a3936e", 30), at=place) for place in places]
    screws = [
        s.screw(0.008, m.brass(), x * 400 + z * 900, at=(x, -0.02, z))
        for x in (-0.288, 0.288)
        for z in (-0.062, 0.062)
    ]
    return s.group(
        s.box((width + 0.05, 0.016, height + 0.05), m.dark_wood(2), bevel=0.006, at=(0, -0.008, 0)),
        s.outline(s.rounded(width, height, 0.014), 0.004, m.brass(0.5, 0.4), at=(0, -0.018, 0)),
        s.decal(width, height, _scrolls, pixels=1500, at=(0, -0.0201, 0)),
        patina(width, height, 0.014, at=(0, -0.02005, 0)),
        dials,
        screws,
        **where,
    )
