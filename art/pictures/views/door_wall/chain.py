"""The door chain in close-up: on the shut door, across the gap, and fallen to the floor."""

from mathutils import Vector

from kit import stage
from kit.camera import Camera
from kit.view import view
from props import door_chain as chain, exit_door
from sets import outside, wall_a
from views.door_wall.close_up import key_light, room_for_close_up

KEYHOLE_DROP = Vector((0, 0, chain.SHACKLE_TOP * chain.PADLOCK_SCALE))


@view
def main_a_door_key(step=chain.LOCKED, held=False):
    """`held` is the shut door once the bar is off, leaning on its chain as the door's close-up draws it."""
    if held:
        room_for_close_up(wall_a.HELD)
        chain.door_chain(step, wall_a.HELD, taut=True)
        wall_a.daylight_down_the_edge()
        # The close-up follows the padlock, which rides higher on the taut chain.
        keyhole = chain.taut_place(wall_a.HELD) - KEYHOLE_DROP
    else:
        room_for_close_up()
        chain.door_chain(step)
        keyhole = chain.hanging_place() - KEYHOLE_DROP
    Camera.facing(keyhole, (240, 190), 630, 0.75, (-0.24, 0.2))
    key_light(keyhole, 0.7)


KEY = (150, 100, 200, 200)
main_a_door_key.picture("scene/main_a_door_key.jpg")
main_a_door_key.overlay("scene/main_a_door_key1.jpg", KEY, step=chain.KEY_IN)
main_a_door_key.overlay("scene/main_a_door_key2.jpg", KEY, step=chain.KEY_TURNED)
main_a_door_key.overlay("scene/main_a_door_key3.jpg", (110, 30, 280, 290), step=chain.SPRUNG)
main_a_door_key.picture("scene/main_a_door_key4.jpg", step=chain.PARTED)
main_a_door_key.picture("scene/main_a_door_key5.jpg", step=chain.SLIPPING)
HELD = dict(held=True)
main_a_door_key.picture("scene/main_a_door_key6.jpg", **HELD)
main_a_door_key.overlay("scene/main_a_door_key7.jpg", KEY, over=HELD, step=chain.KEY_IN, **HELD)
main_a_door_key.overlay("scene/main_a_door_key8.jpg", KEY, over=HELD, step=chain.KEY_TURNED, **HELD)
main_a_door_key.overlay(
    "scene/main_a_door_key9.jpg", (110, 30, 280, 290), over=HELD, step=chain.SPRUNG, **HELD
)
main_a_door_key.picture("scene/main_a_door_key10.jpg", step=chain.PARTED, **HELD)
main_a_door_key.picture("scene/main_a_door_key11.jpg", step=chain.SLIPPING, **HELD)
main_a_door_key.hotspots(padlock=(180, 120, 120, 115))


@view
def main_a_door_key_tyotto(step=None, land=True):
    room_for_close_up(exit_door.AJAR)
    scenery = outside.outside(nearest=13, at=wall_a.DOORSTEP)
    if not land:
        stage.hole(scenery)
    if step:
        chain.door_chain(step, exit_door.AJAR)
    keyhole = chain.hanging_place(exit_door.AJAR) - KEYHOLE_DROP
    Camera(keyhole + Vector((-0.58, -0.74, 0.2)), keyhole, lens=47, centre=(216, 140))
    key_light(keyhole + Vector((-0.1, 0, 0)), 0.7, 0.55)


CHAINED = dict(step=chain.LOCKED)
WHOLE = (0, 0, 480, 320)
gap = main_a_door_key_tyotto
gap.picture("scene/main_a_door_key_tyotto5.jpg")
gap.picture("scene/main_a_door_key_tyotto5.png", land=False)
gap.overlay("scene/main_a_door_key_tyotto.png", WHOLE, **CHAINED)
gap.overlay("scene/main_a_door_key_tyotto1.jpg", (165.5, 64.5, 107.5, 119.5), over=CHAINED, step=chain.KEY_IN)
gap.overlay("scene/main_a_door_key_tyotto2.jpg", (146.5, 89, 142.5, 94), over=CHAINED, step=chain.KEY_TURNED)
gap.overlay("scene/main_a_door_key_tyotto3.png", WHOLE, step=chain.SPRUNG)
gap.overlay("scene/main_a_door_key_tyotto4.png", (153, 0, 327, 320), step=chain.SLIPPING)
gap.hotspots(threshold=(150, 186, 160, 84), padlock=(165, 70, 110, 115))


@view
def main_a_jou(padlock=False):
    room_for_close_up()
    chain.fallen_chain(padlock, at=wall_a.FALLEN_CHAIN)
    place = Vector(wall_a.FALLEN_CHAIN) + Vector((0.045, 0, 0))
    Camera(place + Vector((0.05, -0.5, 0.26)), place, lens=38, centre=(275, 205))
    key_light(place + Vector((0, 0, -0.08)), 0.7)


main_a_jou.picture("scene/main_a_jou.jpg")
main_a_jou.overlay("scene/main_a_jou1.jpg", (170, 60, 210, 190), padlock=True)
main_a_jou.hotspots(padlock=(205, 90, 140, 130))
