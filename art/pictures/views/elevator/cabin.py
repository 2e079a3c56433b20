"""The inside of the cabin. Its picture is square, so that it covers the screen when shaken up and down."""

import numpy as np
from PIL import Image

from kit import lights, materials as m, shapes as s, stage
from kit.camera import Camera, inset
from kit.view import view
from props import household
from sets import cabin

OVERSCAN = 80  # above the screen
SIDE_SHADE = 15
RIGHT_WALL = 0.86


def _on_canvas(left, top, width, height):
    return left, top + OVERSCAN, width, height


LEVER = _on_canvas(102, 120, 40, 15)
BINOCULARS = _on_canvas(377, 33, 87.5, 142)


def _dark_at_the_sides(image):
    """A shake sideways uncovers the black stage, which must not show as an edge."""
    pixels, x = np.array(image), np.linspace(0, 480, image.width)
    light = np.sin(np.clip(np.minimum(x, 480 - x) / SIDE_SHADE, 0, 1) * np.pi / 2)
    pixels[..., :3] = pixels[..., :3] * light[:, None]
    return Image.fromarray(pixels)


def _hook(at):
    brass = m.brass()
    horn = s.smooth([(0, 0, 0), (-0.07, 0, -0.012), (-0.085, 0, 0.03)])
    return s.group(s.cylinder(0.028, 0.03, brass, axis="x"), s.tube(horn, 0.007, brass), at=at)


@view(canvas=(480, 480), vignette=0.35)
def elevator(lit=None, lever=False, gate=False, binoculars=False):
    camera = Camera((0, -1.96, 1.15), (0, 0, 1.15), lens=21, centre=(245, 139 + OVERSCAN))
    cabin.cabin(-1.32, RIGHT_WALL, 2.2, watts=34)
    lights.area((-0.9, -1.7, 1.2), (0.5, 0, 0.9), 13, 0.8, lights.COLD)
    cabin.controls(lit, at=camera.hit((122, 126 + OVERSCAN), y=-0.015))
    cabin.grille(at=(-0.86, -0.01, 1.82), scale=0.8)
    peg = camera.hit((438, 43 + OVERSCAN), x=RIGHT_WALL)
    _hook(peg)
    if binoculars:
        loop = ((-0.06, 0, 0.07), (-0.008, 0, 0.225), (0.008, 0, 0.225), (0.06, 0, 0.07))
        hanging = s.group(household.binoculars_on_string(loop), at=(0, 0, -0.21))
        s.group(hanging, at=(peg.x - 0.075, peg.y, peg.z), turn=(0, 0, -52), scale=1.7)
    if lever:
        stage.tag(camera.fit(cabin.lever(), inset(LEVER, 0.5), y=-0.045), "lever")
    if gate:
        # Before the wall, the lamp reaches the parts that only show as it slides.
        stage.tag(s.place(cabin.gate(), (0.007, -0.035, 0)), "gate")


elevator.picture("scene/elevator.png", finish=_dark_at_the_sides)
elevator.overlay("scene/elevator1.jpg", _on_canvas(104, 95.5, 45.5, 45.5), fade=4, lit="power")
elevator.overlay("scene/elevator2.jpg", _on_canvas(112.5, 96, 43, 43), fade=4, lit="ride")
elevator.cutout("scene/elevator3.png", LEVER, "lever", lever=True)
elevator.overlay("scene/elevator4.jpg", BINOCULARS, binoculars=True)
elevator.cutout("scene/ev_door3.png", _on_canvas(0, 0, 480, 320), "gate", gate=True)
