"""The drop bar in close-up: across the door, its push-button padlock, and hanging by its bolt."""

from mathutils import Vector

from kit.camera import Camera, around
from kit.view import view
from kit import shapes as s
from props import exit_door, push_padlock
from sets import wall_a
from views.door_wall.close_up import key_light, room_for_close_up


@view
def main_a_door_drop(bar=None, padlock=False, rattled=False, held=False):
    """`held` is the door come free as the bar falls: its latch edge stands off the post on its chain."""
    if held:
        room_for_close_up(wall_a.HELD)
        wall_a.daylight_down_the_edge()
    else:
        room_for_close_up()
    Camera.facing(exit_door.BAR_PIVOT, (418, 78), 490, 1.1, (-0.36, 0.16))
    key_light((0.4, -0.06, 0.35), 0.8, 1.2)
    if bar is not None:
        exit_door.drop_bar(bar + 1.6 * rattled)
    if padlock:
        exit_door.bar_padlock(sway=7 * rattled)


LEVEL = dict(bar=0)
FALL = (200, 20, 280, 280)
main_a_door_drop.picture("scene/main_a_door_drop.jpg")
main_a_door_drop.overlay("scene/main_a_door_drop5.jpg", (210, 30, 262, 105), **LEVEL)
main_a_door_drop.overlay("scene/main_a_door_drop2.jpg", (232, 45, 108, 150), over=LEVEL, padlock=True)
main_a_door_drop.overlay(
    "scene/main_a_door_drop1.jpg", (210, 30, 262, 175), over=dict(LEVEL, padlock=True), rattled=True
)
main_a_door_drop.overlay("scene/main_a_door_drop3.jpg", FALL, bar=28)
# Once the bar's end has dropped out of its keeper the door comes free and leans out on its chain; the whole
# leaf moves, so these two are whole pictures. The fall ends where the bar comes to rest, as it then hangs in
# every view.
main_a_door_drop.picture("scene/main_a_door_drop4.jpg", bar=66, held=True)
main_a_door_drop.picture("scene/main_a_door_drop6.jpg", bar=exit_door.HANGING, held=True)
main_a_door_drop.hotspots(bar=(228, 50, 220, 62), padlock=(245, 92, 80, 90))

ALL_BUTTONS = tuple(push_padlock.BUTTONS)
PULLED = 0.0028
BUTTON_PICTURES = {
    1: (178, 186, 36.5, 36.5),
    2: (149, 152, 42, 39),
    3: (145, 90.5, 42, 42),
    4: (170.5, 51, 46, 46),
    9: (215.5, 51.5, 50, 50),
    5: (265, 50, 45.5, 45.5),
    6: (288, 91, 51.5, 51.5),
    7: (290, 149.5, 43, 43),
    8: (267.5, 186, 37, 37.5),
}


@view
def main_a_door_drop_key(out=(), lift=PULLED, swing=0, sag=0):
    """The background has every button in and the shackle pulled: the game covers what is not so."""
    room_for_close_up()
    exit_door.drop_bar()
    lock = exit_door.bar_padlock(pushed=set(ALL_BUTTONS) - set(out), lift=lift, swing=swing)
    s.move(lock, (0, 0, -sag))
    face = exit_door.PUSH_PADLOCK_EYE - Vector((0, push_padlock.SHACKLE_DEPTH, push_padlock.SHACKLE_TOP))
    Camera.facing(face, push_padlock.CENTRE, 1 / push_padlock.UNIT, 0.42, (0.02, 0.035), fstop=16)
    key_light(face, 0.45)


main_a_door_drop_key.picture("scene/main_a_door_drop_key11.jpg")
main_a_door_drop_key.overlay("scene/main_a_door_drop_key0.png", (150, 0, 180, 52), fade=5, lift=0)
for number, rect in BUTTON_PICTURES.items():
    main_a_door_drop_key.overlay(f"scene/main_a_door_drop_key{number}.png", rect, fade=4, out=(number,))
main_a_door_drop_key.picture("scene/main_a_door_drop_key10.jpg", lift=0.014, sag=0.014)
main_a_door_drop_key.picture("scene/main_a_door_drop_key.jpg", lift=0.022, swing=24, sag=0.022)
main_a_door_drop_key.hotspots(
    shackle=(165, 0, 150, 48),
    **{f"button{number}": around(at, 35) for number, at in push_padlock.BUTTONS.items()},
)


@view
def main_a_door_ironbar(bar=False, bolted=False):
    room_for_close_up()
    Camera.facing(exit_door.BAR_PIVOT, (241, 62), 535, 1.0, (0.12, 0.05))
    key_light((0.6, -0.06, 0.28), 0.8, 1.3)
    if bar:
        exit_door.drop_bar(exit_door.HANGING, bolted)


main_a_door_ironbar.picture("scene/main_a_door_ironbar.jpg")
main_a_door_ironbar.overlay("scene/main_a_door_ironbar2.jpg", (180, 12, 150, 285), bar=True)
main_a_door_ironbar.overlay(
    "scene/main_a_door_ironbar1.jpg", (200, 22, 84, 84), over=dict(bar=True), bolted=True
)
main_a_door_ironbar.hotspots(bar=(205, 30, 105, 235), bolt=(205, 25, 70, 70))
