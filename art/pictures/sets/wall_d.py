"""What stands along wall D, in that wall's frame: the desk, and the stove on its hearth."""

from mathutils import Vector

from kit import materials as m, shapes as s
from props import brickwork, code_picture, desk, fire, household, stove
from sets import main_room, wall_a

DESK = Vector((-0.23, -0.055, 0))
HANDLE = DESK + Vector(desk.HANDLE)
CODE_PICTURE = DESK + Vector((-0.27, -0.42, desk.HEIGHT))
CODE_SCALE = 0.74
STOVE = Vector((1.27, -0.44, 0))
MOUTH = STOVE + Vector((0, stove.FRONT, stove.MOUTH_LEVEL))
CAN_SCALE = 1.75
HEARTH = (0.8, 1.74)
BREAST_DEPTH, BREAST_HEIGHT = 0.09, 1.47


def writing_desk(**state):
    return s.group(
        s.place(desk.desk(**state), DESK),
        code_picture.code_picture(at=CODE_PICTURE, scale=CODE_SCALE),
        desk.stool(at=DESK + Vector((-0.3, -0.46, 0)), turn=(0, 0, 20)),
    )


def stove_on_hearth(**state):
    return s.group(s.place(stove.stove(-STOVE.y, **state), STOVE), _hearth(), _breast(), _firewood())


def can():
    """It stands for the can of snow and for the hot one, so what it holds is not seen."""
    return s.place(household.can(), STOVE + Vector(stove.HOTPLATE), scale=CAN_SCALE)


def wooden_box(by):
    """Wall A's corner, eased `by` so much towards where the game touches it."""
    return s.move(main_room.on_wall("A", "D", wall_a.corner()), by)


def _hearth():
    (left, right), tiles = HEARTH, []
    side = (right - left) / 5
    for column in range(5):
        for row in range(5):
            slate = m.stone(("#57585a", "#6b6964", "#4c4e50")[(column * 2 + row * row) % 3], 1.5)
            at = (left + side * (column + 0.5), -side * (row + 0.5), 0)
            tiles.append(s.box((side - 0.006, side - 0.006, 0.03), slate, at=at))
    return [tiles, s.span(HEARTH, (left - right, 0), (0, 0.009), m.plain("#26231f", 1))]


def _breast():
    """Bricks that keep the heat from the wainscot."""
    (left, right), tall = HEARTH, (0, BREAST_HEIGHT)
    return [
        brickwork.wall(HEARTH, tall, at=(0, -BREAST_DEPTH, 0)),
        brickwork.wall((0, BREAST_DEPTH - 0.004), tall, at=(left, 0, 0), turn=(0, 0, -90)),
        s.span(
            (left - 0.025, right + 0.025),
            (-BREAST_DEPTH - 0.025, 0),
            (BREAST_HEIGHT, BREAST_HEIGHT + 0.045),
            m.stone("#77746e", 2),
            bevel=0.008,
        ),
    ]


def _firewood():
    stack = [(0.575 + 0.088 * (place + row / 2), row) for row in range(3) for place in range(3 - row)]
    return [
        fire.log(0.36 + 0.03 * (i * 5 % 4), 0.038 + 0.003 * (i * 2 % 3), at=(x, -0.33, 0.043 + 0.073 * row))
        for i, (x, row) in enumerate(stack)
    ]
