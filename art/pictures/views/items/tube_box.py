"""The tube box: shut, the lever and the tubes that the game moves over it, and open."""

import math

from kit import shapes as s
from kit import stage
from kit.camera import Camera, around
from kit.view import view
from props import puzzles
from sets import showcase

FRAME = showcase.Frame((330, 220), (240, 115))
MIDDLE_HOLE = FRAME(213.5, 93)
# The holes are 34.5 units apart both ways, and their rows appear 28 apart.
TILT = math.degrees(math.acos(28 / 34.5))


@view(canvas=FRAME.size, samples=32)
def tube_box(tube=None, lever=False):
    s.group(
        stage.tag(puzzles.tube_box(with_lever=False), "box"),
        tube and stage.tag(puzzles.seated_tube(tube, 5), "tube"),
        lever and stage.tag(puzzles.lever(), "lever"),
        turn=(-TILT, 0, 0),
    )
    camera = Camera((0, -0.5, 0), (0, 0, 0), ortho=FRAME.size[0] * puzzles.BOX_UNIT, centre=FRAME(240, 93))
    showcase.light(camera, strength=0.8)


tube_box.picture("item/item_tubebox.png")
tube_box.cutout("item/item_tubebox0.png", around(FRAME(307, 81), 40), "lever", "box", lever=True)
for number in (1, 2, 3):
    tube_box.cutout(f"item/item_tubebox{number}.png", around(MIDDLE_HOLE, 30), "tube", "box", tube=number)


@view(canvas=FRAME.size, samples=32)
def tube_box_open():
    showcase.show(s.group(puzzles.tube_box(opened=True), turn=(-48, 0, 0)), FRAME(125, 8, 230, 171), 1.1)


tube_box_open.picture("item/item_tubebox5.png")
