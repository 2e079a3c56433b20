"""The three help pages: two screenshots each, with the taps ringed. The lowest third is left for the text."""

from canvas import BRASS, SEPIA, faded
from game import SCREEN, screenshot
from marks import lay, ring
from windows import paper

WIDTH, HEIGHT = 420, 240
SHOT_WIDTH, SHOT_TOP, SHOT_LEFTS = 171, 26, (27, 222)
SCALE = SHOT_WIDTH / SCREEN[0]

# The newspaper and the fuse do nothing together, so that no page gives a step away.
HELD = {"item": [4, 23]}
ITEM_BUTTON, FIRST_SLOT, SECOND_SLOT = (48, 295, 40), (120, 245, 36), (168, 245, 36)

# For each screenshot: the scene, the save, the commands, and the rings as (x, y, radius) on the screen.
PAGES = [
    [
        ("main_b", {}, [], [(150, 170, 62), (456, 160, 34)]),
        ("main_b_left", {}, [], [(30, 240, 34)]),
    ],
    [
        ("main_c", HELD, ["select 23"], [ITEM_BUTTON, SECOND_SLOT]),
        ("main_c_husebox", HELD, ["select 23"], [(245, 130, 60)]),
    ],
    [
        ("main_d", HELD, ["select 4", "touch icon4"], [FIRST_SLOT]),
        ("main_d", HELD, ["select 4", "touch icon4", "select 23"], [SECOND_SLOT, (240, 105, 60)]),
    ],
]


def page(number):
    c = paper(WIDTH, HEIGHT)
    height = SCREEN[1] * SCALE
    for left, (scene, flags, commands, rings) in zip(SHOT_LEFTS, PAGES[number]):
        lay(
            c,
            screenshot(scene, flags, [*commands, "wait 500"], language=None),
            left,
            SHOT_TOP,
            SHOT_WIDTH,
            height,
        )
        c.box(left, SHOT_TOP, SHOT_WIDTH, height).stroked(BRASS, 1)
        for x, y, radius in rings:
            ring(c, left + x * SCALE, SHOT_TOP + y * SCALE, radius * SCALE, 1.5)
    middle = SHOT_TOP + height / 2
    c.line((WIDTH / 2 - 3, middle - 7), (WIDTH / 2 + 4, middle), (WIDTH / 2 - 3, middle + 7)).stroked(
        SEPIA, 2
    )
    for dot in range(len(PAGES)):
        c.circle(WIDTH / 2 + 10 * (dot - 1), 149, 2.4).filled(faded(SEPIA, 1 if dot == number else 0.3))
    return c


def pictures():
    for number in range(len(PAGES)):
        yield f"img/help/{number + 1:03}_360227.png", page(number)
