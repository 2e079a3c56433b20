"""The empty shaft from the upper landing, the jump into it, and the cabin's roof on which the jump ends."""

from mathutils import Vector
from PIL import Image

from kit import lights, materials as m, shapes as s
from kit.camera import Camera
from kit.view import view
from props import ironwork
from sets import elevator, hoist, shaft
from sets.elevator import HALF_SHAFT, SHAFT_BACK, SHAFT_FRONT

PANEL_LEVEL = -1.89
ROOF_LEVEL = PANEL_LEVEL - 0.84
# From above, the drop is made to look much longer than it does from the roof.
FAR_ROOF_LEVEL = -4.6
DOORWAY = (-0.76, 0.76, -0.1, 2.33)
JUMP_CENTRE = (240, 152)
STREAKS, STREAK_LENGTH = 12, 0.07


def _broken_ladder(roof):
    """Two rungs are left; the rest have rusted down to stumps."""
    for index in range(8):
        rung = s.smooth(
            s.resample([(-0.17, 0, 0), (-0.17, -0.13, 0), (0.17, -0.13, 0), (0.17, 0, 0)], 0.04), 2
        )
        pieces = [rung] if index < 2 else [rung[: 9 + index * 7 % 16], rung[-8 - index * 5 % 9 :]]
        at = (0.35, SHAFT_BACK, roof + 0.22 + index * 0.28)
        s.group([s.tube(piece, 0.013, m.iron(0.6)) for piece in pieces], at=at, turn=(index % 3 * 7, 0, 0))


def _shaft(roof, top, back=True, panel=PANEL_LEVEL, lamp=5):
    z = (roof - 0.5, top)
    if back:
        shaft.head(z)
        s.place(hoist.chain(hoist.BARE_END), shaft.HOIST)
        for level in (-0.7, -2.1, -3.5):
            ironwork.girder((-HALF_SHAFT, HALF_SHAFT), (level, level + 0.13), SHAFT_BACK)
        _broken_ladder(roof)
    else:
        shaft.sides(z)
    shaft.seen_from_within(shaft.panel_wall((-HALF_SHAFT, HALF_SHAFT), z, panel, [DOORWAY], lamp))
    elevator.door_frame()
    shaft.cabin_roof(roof)


def _light_from_landing(watts, towards):
    lights.area((0, 0.42, 1.5), towards, watts, (1.0, 0.5), lights.COLD, spread=140)


def _rushing(image):
    """Smears the picture outwards from the point that the fall is aimed at."""
    x, y = (side * image.width / 480 for side in JUMP_CENTRE)
    smeared = image
    for step in range(1, STREAKS):
        kept = 1 - STREAK_LENGTH * step / STREAKS
        box = (x - x * kept, y - y * kept, x + (image.width - x) * kept, y + (image.height - y) * kept)
        smeared = Image.blend(smeared, image.resize(image.size, Image.BILINEAR, box), 1 / (step + 1))
    return smeared


@view
def ue_c_wall():
    Camera((0, 0.05, 1.35), (0, SHAFT_BACK, 0.85), lens=20)
    _shaft(FAR_ROOF_LEVEL, 2.8)
    _light_from_landing(26, (0, SHAFT_BACK, 1))


ue_c_wall.picture("scene/ue_c_wall.jpg")


@view
def ue_c_wall_sita(leaping=False):
    roof = (0, 1.0, FAR_ROOF_LEVEL)
    if leaping:
        Camera((0, 0.8, 0.1), roof, lens=20, centre=JUMP_CENTRE, roll=6)
    else:
        Camera((0, 0.46, 0.85), roof, lens=20, centre=(240, 172))
    _shaft(FAR_ROOF_LEVEL, 1.8, panel=-3.71, lamp=22)
    _light_from_landing(42, (0, 1.3, -1))


ue_c_wall_sita.picture("scene/ue_c_wall_sita.jpg")
ue_c_wall_sita.picture("scene/ue_c_wall_sita1.jpg", leaping=True, finish=_rushing)
ue_c_wall_sita.hotspots(shaft=(120, 100, 250, 150))


def _light_on_roof():
    lights.area((0, 0.9, -0.3), (0, 1.05, ROOF_LEVEL), 30, 0.6, lights.COLD, spread=110)


@view
def ue_c_fall1():
    Camera((-0.2, 0.34, ROOF_LEVEL + 0.85), (0.05, SHAFT_BACK, ROOF_LEVEL + 0.12), lens=15, roll=-6)
    _shaft(ROOF_LEVEL, 0, lamp=14)
    _light_on_roof()


ue_c_fall1.picture("scene/ue_c_fall1.jpg")


@view
def ue_c_fall2():
    Camera((0, 1.74, PANEL_LEVEL), (0, 0, PANEL_LEVEL), lens=15.75, centre=(245.2, 122))
    _shaft(ROOF_LEVEL, 0, back=False)
    _light_on_roof()
    lights.area((0.3, 1.7, PANEL_LEVEL + 0.4), (-0.3, 0, PANEL_LEVEL), 5, 0.6, lights.SOFT)


ue_c_fall2.picture("scene/ue_c_fall2.jpg")
ue_c_fall2.hotspots(panel=(250, 70, 90, 100), upper=(285.5, 96.5, 13, 13), lower=(285.5, 134.5, 13, 13))


@view
def ue_c_fall3(screw=None):
    heads = [Vector((-shaft.PANEL_X, SHAFT_FRONT + 0.02, PANEL_LEVEL + z)) for z in shaft.PANEL_SCREWS]
    camera = Camera(s.ORIGIN, (0, -0.63, 0.776), lens=18)
    camera.object.location += heads[0] - camera.hit((277.5, 217), depth=2.02)
    _shaft(ROOF_LEVEL - 0.7, 4.2, back=False, lamp=6)
    if screw is not None:
        shaft.panel_screw(at=heads[screw], turn=(0, 0, 180))
    s.planks(5, 4, m.grey_wood(), 0.18, at=(0, -1.75, 3.0), turn=(90, 0, 0))
    lights.area((0, -0.7, 1.0), (0, 0.3, 3), 110, 1.0, lights.COLD)
    lights.area((0, 1.6, 0.5), (0, 0.3, -1), 42, 0.8, lights.COLD)


ue_c_fall3.picture("scene/ue_c_fall3.jpg")
ue_c_fall3.overlay("scene/ue_c_fall3_1.jpg", (268.5, 208, 18, 18), screw=0)
ue_c_fall3.overlay("scene/ue_c_fall3_2.jpg", (270.5, 232, 22.5, 22.5), screw=1)
ue_c_fall3.hotspots(landing=(175, 50, 125, 110), panel=(245, 200, 70, 70))
