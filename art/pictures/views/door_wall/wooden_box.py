"""The wooden box in its corner, the clue beside it, and its dial lock."""

from mathutils import Vector

from kit import lights
from kit.camera import Camera, around
from kit.view import view
from props import dial_lock, items, wooden_box
from sets import wall_a
from views.door_wall.close_up import key_light, room_for_close_up

BOX = Vector(wall_a.WOODEN_BOX)
RAISED = 102
SPANNER_ITEM, FUSE_ITEM = 11, 23


def _corner(**state):
    room_for_close_up()
    wall_a.corner(**state)


@view
def main_a_woodbox(lid=0, spanner=False, fuse=False):
    _corner(lid=lid)
    if spanner:
        items.item(SPANNER_ITEM, BOX + Vector((0, 0.03, wooden_box.TRAY_HEIGHT)), (-90, 0, 14), 0.4, True)
    camera = Camera((-0.57, -1.76, 1.78), (-1.63, -0.4, 0.33), lens=39)
    if fuse:
        items.item(FUSE_ITEM, camera.hit((152, 246), z=0), (0, 0, 22), 0.17, resting=True)
    lights.area((-1.9, -1.9, 1.35), BOX, 20, 0.6, lights.SOFT, spread=120)


main_a_woodbox.picture("scene/main_a_woodbox.jpg")
main_a_woodbox.overlay("scene/main_a_woodbox4.jpg", (100, 0, 255, 225), lid=RAISED)
main_a_woodbox.overlay("scene/main_a_woodbox1.jpg", (108, 68, 220, 150), lid=2)
main_a_woodbox.overlay("scene/main_a_woodbox6.jpg", (160, 105, 125, 80), over=dict(lid=RAISED), spanner=True)
main_a_woodbox.overlay("scene/main_a_woodbox2.png", (114, 214, 76, 56), fuse=True)
main_a_woodbox.hotspots(fuse=(118, 220, 68, 48), dial_lock=(150, 160, 70, 65), spanner=(170, 115, 105, 60))


@view
def main_a_woodbox_angou():
    _corner()
    card = Vector(wall_a.CLUE) + Vector((0, -0.08, 0.26))
    Camera(card + Vector((0.08, -1.15, 0.36)), card, lens=42, centre=(245, 138))
    key_light(card, 1.0, side=1)


main_a_woodbox_angou.picture("scene/main_a_woodbox_angou.jpg")

LOCK_FACE = BOX + Vector(wooden_box.LOCK_PLACE) + Vector((0, dial_lock.FACE, 0))


@view
def main_a_woodbox_key(lid=0, cover=0, pressed=False, slider=True):
    """The frames have the buttons pressed and no slider: the game lays those over them, and moves them."""
    _corner(lid=lid, angle=cover, pressed=pressed, slider=slider)
    Camera.facing(LOCK_FACE, dial_lock.CENTRE, 1 / dial_lock.UNIT, 0.8, (0, 0.08))
    key_light(LOCK_FACE, 0.6)


OPENED = dict(cover=104)
FRAME = dict(OPENED, pressed=True, slider=False)
STEP_BUTTONS = (
    ((192.25, 90.25), 28.5, 46.5),
    ((291.5, 89), 29, 44),
    ((192.15, 134.75), 29, 43.5),
    ((292, 134), 25, 40),
    ((193.25, 179.25), 27.5, 40.5),
    ((291.75, 177.25), 27.5, 39.5),
)
lock = main_a_woodbox_key
lock.picture("scene/main_a_woodbox_key.jpg")
lock.picture("scene/main_a_woodbox_key2.jpg", lid=RAISED)
lock.picture("scene/main_a_box_key1.png", **FRAME)
lock.picture("scene/main_a_box_key2.png", lid=RAISED, **FRAME)
for number, place in enumerate(STEP_BUTTONS, 1):
    lock.overlay(f"scene/main_a_box_key_switch{number}.jpg", around(*place), FRAME, 2, pressed=False)
lock.cutout("scene/main_a_box_key.png", around(dial_lock.SLIDER, 69), "slider", **OPENED)
lock.hotspots(enter=(325, 104, 70, 80), keyhole=(135, 103, 70, 70), cover_close=(412, 20, 68, 240))


@view(canvas=dial_lock.STRIP, samples=24)
def main_a_box_dial(row=0, dirty=False):
    """The light is the same all along the strip, because the game slides it."""
    dial_lock.strip(row, dirty)
    Camera((0, -1, 0), (0, 0, 0), ortho=dial_lock.STRIP[0] * dial_lock.UNIT)
    lights.sun((0.45, 0.8, -0.5), 2.2, 20, lights.SOFT)
    lights.sky(lights.WHITE, strength=0.35)


for row in range(len(dial_lock.ROWS)):
    main_a_box_dial.picture(f"scene/main_a_box_dial{row + 1}_1.png", row=row)
    main_a_box_dial.picture(f"scene/main_a_box_dial{row + 1}_2.png", row=row, dirty=True)
