"""The snow beyond the gap of the door, and the block of ice that lies in it."""

import math

from mathutils import Vector, noise

from kit import lights, materials as m, shapes as s, stage
from kit.camera import Camera
from kit.view import view
from props import items
from props.dry_grass import dry_grass
from props.ice_block import HANDLE_ITEM, ice_block, melt_water
from views.door_wall.close_up import room_for_close_up

# The door is shown wider open than its chain allows, so that there is something to see.
GAP = 36
ICE = Vector((0.84, 0.74, 0))
ICE_HEADING = -42
TUFTS = ((0.72, 1.2), (1.3, 0.8), (1.25, 1.45))
NEAR_TUFT = (0.84, 0.44, 0.02)
FROZEN, POURED, MELTED = range(3)
TUBE_ITEM = 14


def _drift(x, y):
    """Wind has heaped and rippled the snow, and left a hollow round the ice."""
    place = Vector((x, y, 0))
    heaped = min(1, max(0, ((place - ICE).length - 0.15) / 0.2))
    ripples = 0.012 * (0.4 - abs(noise.noise(Vector((x * 5 - y * 3, x * 9 + y * 12, 2)))))
    crust = 0.003 * noise.noise(place * 30) + 0.0012 * noise.noise(place * 80)
    hollow = 0.03 * (place - ICE).length - 0.0055 + 0.002 * noise.noise(place * 18)
    rise = heaped * (0.014 + 0.03 * noise.noise(place * 4.5) + ripples + crust)
    return rise + crust * 0.3 + min(hollow, 0.002)


def _snow():
    steps = [0.75 + 0.55 * math.sinh(index / 70) for index in range(-100, 140)]
    rows = [[(x, y, _drift(x, y)) for x in steps] for y in steps if y > 0.09]
    return s.loft(rows, m.snow(5), closed=False)


def _dulled(thing):
    """Bright steel would mirror the snow and vanish in it."""
    for solid in stage.family(thing):
        for slot in solid.material_slots[:1]:
            slot.material = m.metal("#7d7f84", 0.35, "#4a3426", 0.3, 2)


def _doorstep(ice):
    """Builds the set, and returns what lies behind the falling snow."""
    room_for_close_up(GAP)
    lights.sky((0.25, 0.42, 0.9), strength=0.36)
    lights.sun((-0.6, 0.06, -0.55), 1.5, 6, (0.8, 0.88, 1.0))
    lights.spot((0.15, -0.3, 0.75), ICE, 20, 36, 1, 0.06, (1.0, 0.8, 0.58))
    lights.area(ICE + Vector((-0.1, 0.6, 0.5)), ICE, 1.2, 0.2)
    where = dict(at=ICE, turn=(0, 0, ICE_HEADING))
    tufts = [dry_grass(seed, at=(x, y, 0.02)) for seed, (x, y) in enumerate(TUFTS)]
    return s.group(
        _snow(), tufts, melt_water(**where) if ice == MELTED else ice_block(ice == POURED, **where)
    )


@view
def main_a_door_sita(ice=FROZEN, tube=False, land=True):
    scenery = s.group(_doorstep(ice), dry_grass(9, at=NEAR_TUFT))
    if not land:
        stage.hole(scenery)
    camera = Camera((0.03, -0.14, 0.72), (0.6, 0.49, 0), lens=38, centre=(258, 182))
    if tube:
        _dulled(items.item(TUBE_ITEM, camera.hit((212, 205), z=0.04), (6, 20, -5), 0.125))


main_a_door_sita.picture("scene/main_a_door_sita.jpg")
main_a_door_sita.picture("scene/main_a_door_sita.png", land=False)
main_a_door_sita.overlay("scene/main_a_door_sita2.jpg", (185, 0, 155.5, 190), ice=MELTED)
main_a_door_sita.overlay("scene/main_a_door_sita3.jpg", (185, 0, 155.5, 190), ice=POURED)
main_a_door_sita.overlay("scene/main_a_door_sita1.jpg", (175, 172, 75.5, 66), tube=True)
main_a_door_sita.hotspots(snow=(140, 130, 230, 125), tube=(175, 172, 76, 66), ice=(205, 35, 115, 110))


@view(samples=28)
def main_a_door_sita_ice(ice=FROZEN, handle=False):
    stage.tag(_doorstep(ice), "land")
    stage.tag(dry_grass(9, at=NEAR_TUFT), "near grass")
    if handle:
        items.item(HANDLE_ITEM, ICE + Vector((0, 0, 0.001)), (0, 0, ICE_HEADING + 25), resting=True)
    Camera(ICE + Vector((-0.5, -0.52, 0.42)), ICE, lens=42, centre=(252, 205))


block = main_a_door_sita_ice
block.picture("scene/main_a_door_sita_ice.jpg")
block.cutout("scene/main_a_door_sita_ice.png", None, "near grass", "land")
block.overlay("scene/main_a_door_sita_ice1.jpg", (162.5, 55, 175, 160), ice=POURED)
block.overlay("scene/main_a_door_sita_ice2.jpg", (75, 0, 295, 320), ice=MELTED)
block.overlay("scene/main_a_door_sita_ice3.png", (200, 140, 105.5, 105.5), over=dict(ice=MELTED), handle=True)
block.hotspots(ice=(175, 115, 150, 135), can=(200, 65, 100, 110), handle=(200, 145, 106, 96))
