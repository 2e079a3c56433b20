"""The remote control: its face with every switch set, the patches that unset them, and its back."""

from kit.camera import around
from kit.view import view
from props import puzzles, signs
from sets import showcase

FRONT = showcase.Frame((360, 240), (240, 110))
BACK = showcase.Frame((360, 240), (240, 105))
MIDDLE = (240, 112)
EYE = (-0.03, 0.09)
ALL_SET = tuple(range(1, 9))


@view(canvas=FRONT.size, samples=24)
def remote_front(switches=ALL_SET, power=True, lamp=None):
    puzzles.remote(switches, power, lamp)
    showcase.light(showcase.head_on(FRONT(*MIDDLE), puzzles.REMOTE_UNIT, EYE))


def _patch(name, place, size, **changes):
    centre = FRONT(MIDDLE[0] + place[0], MIDDLE[1] + place[1])
    remote_front.overlay(f"item/item_rimokon_{name}.jpg", around(centre, *size), fade=2, **changes)


remote_front.picture("item/item_rimokon.png")
for number, place in enumerate([(x, y) for x in signs.COLUMNS for y in signs.ROWS], 1):
    _patch(f"switch{number}", place, (34, 50), switches=tuple(each for each in ALL_SET if each != number))
_patch("switch0", signs.POWER, (34, 50), power=False)
_patch("light1", signs.LAMPS[0], (22, 22), lamp="standby")
_patch("light2", signs.LAMPS[1], (22, 22), lamp="power")


@view(canvas=BACK.size, samples=24)
def remote_back(opened=False, battery=False):
    puzzles.remote_back(opened, battery)
    showcase.light(showcase.head_on(BACK(*MIDDLE), puzzles.REMOTE_UNIT, EYE), strength=1.15)


remote_back.picture("item/item_rimokon_back.png")
remote_back.overlay("item/item_rimokon_back1.png", BACK(170, 35, 140, 135), fade=5, opened=True)
remote_back.overlay("item/item_rimokon_back2.jpg", BACK(190, 108, 100, 44), {"opened": True}, 2, battery=True)
