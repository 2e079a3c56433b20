"""Up the ladder on wall D: its foot, halfway, its top, the hatch in the ceiling and the hatch's latch."""

from mathutils import Vector

from kit import finishes, lights, materials as m, shapes as s, stage
from kit.camera import Camera
from kit.view import view
from props import ceiling_hatch, items
from sets import attic, main_room, wall_c

HATCH = Vector((-main_room.HALF - wall_c.HATCH.y, wall_c.HATCH.x - main_room.HALF, 0))  # in wall D's plan
OVERHEAD = HATCH + Vector((0, 0, main_room.HEIGHT))
PIVOT = OVERHEAD + Vector(ceiling_hatch.PIVOT)
LATCH_SCALE = 88 / ceiling_hatch.SCREW_REACH  # the game draws the screw 88 units from the pivot
MEMO = 19


def _room(ladder_x=HATCH.x, daylight=0.55, **hatch):
    """No lamp is in sight, as these views do not follow the light switches."""
    main_room.room("D", omit="^", hung=(), daylight=daylight)
    main_room.on_wall("C", "D", main_room.ceiling([wall_c.HATCH_HOLE]))
    s.place(ceiling_hatch.ladder(main_room.HEIGHT - 0.1), (ladder_x, 0, 0))
    ceiling_hatch.hinged_left(**hatch, at=OVERHEAD)


# The ladder's x (it is eased under the hatch on the way up), the eye's y and z, and the z looked at.
CLIMB = {
    "foot": (wall_c.LADDER_X, -1.45, 1.15, 0.66),
    "halfway": ((wall_c.LADDER_X + HATCH.x) / 2, -1.3, 2.9, 3.08),
    "top": (HATCH.x, -1.25, 3.45, 3.99),
}


@view
def main_d_hasigo(step="foot"):
    x, y, eye, target = CLIMB[step]
    _room(x)
    Camera((x + 0.04, y, eye), (x + 0.015, 0, target), lens=29)
    lights.spot((x + 0.7, -1.3, min(target + 0.7, 3.3)), (x, 0, target), 62, 68, 1, 0.07, lights.SOFT)


main_d_hasigo.picture("scene/main_d_hasigo.jpg")
main_d_hasigo.picture("scene/main_d_hasigo2.jpg", step="halfway")
main_d_hasigo.picture("scene/main_d_hasigo3.jpg", step="top")


def _attic_above():
    s.group(attic.roof(), attic.wall("D"), at=(0, 0, main_room.HEIGHT + 0.05))
    lights.area(OVERHEAD + Vector((1.2, -0.6, 0.7)), OVERHEAD + Vector((-0.3, 0.3, 1.2)), 30, 0.6, attic.DUSK)


def _pinned_memo(at):
    items.item(MEMO, at, (90, 0, 62), 0.3)
    s.rivet(0.012, m.brass(), at=at + Vector((-0.03, -0.1, -0.004)), turn=(90, 0, 0))


@view
def main_d_hasigo_ue(angle=0, locked=False, screwed=False, rattled=False, memo=False):
    _room(angle=angle, locked=locked, screwed=screwed, rattled=rattled)
    camera = Camera.facing(OVERHEAD, (231, 100), 178, 1.7, (0.05, 0.5), upwards=True)
    if angle:
        _attic_above()
    if memo:
        _pinned_memo(camera.hit((125.5, 36), z=main_room.HEIGHT - 0.012))
    lights.spot(OVERHEAD + Vector((0.5, -0.8, -1.3)), OVERHEAD, 125, 85, 1, 0.1, lights.SOFT)


OPEN_HATCH = (159, 31, 160.5, 139)
LOCKED = dict(locked=True)
RATTLED = dict(locked=True, rattled=True)
main_d_hasigo_ue.picture("scene/main_d_hasigo_ue.jpg")
main_d_hasigo_ue.overlay("scene/main_d_hasigo_ue3.jpg", (156.5, 20.5, 167, 155), within=OPEN_HATCH, angle=28)
main_d_hasigo_ue.overlay("scene/main_d_hasigo_ue4.jpg", OPEN_HATCH, fade=4, angle=98)
main_d_hasigo_ue.overlay("scene/main_d_hasigo_ue5.jpg", (269.5, 46, 59, 58.5), fade=3, **LOCKED)
main_d_hasigo_ue.overlay("scene/main_d_hasigo_ue6.jpg", (287, 50.5, 34.5, 32), LOCKED, screwed=True)
main_d_hasigo_ue.overlay("scene/main_d_hasigo_ue2.jpg", (157.5, 31, 162, 137), LOCKED, 3, rattled=True)
main_d_hasigo_ue.overlay("scene/main_d_hasigo_ue2_1.jpg", (282.5, 43, 40, 38.5), RATTLED, screwed=True)
main_d_hasigo_ue.overlay("scene/main_d_hasigo_ue1.jpg", (96, 0, 59, 72), fade=3, memo=True)
main_d_hasigo_ue.hotspots(memo=(70, 0, 90, 80), hatch=(160, 30, 170, 140), latch=(260, 30, 80, 70))


def _latch_from_below(point):
    _room(daylight=0.5, screwed=False)
    Camera.facing(PIVOT, point, LATCH_SCALE, 0.8, upwards=True)
    lights.area(PIVOT + Vector((-0.35, -0.4, -0.45)), PIVOT, 4, 0.15, lights.SOFT, spread=130)
    lights.area(PIVOT + Vector((0.2, 0.1, -0.9)), PIVOT, 1, 0.4)


@view
def main_d_hasigo_ue_key():
    _latch_from_below((180, 123))
    for piece in stage.tagged("latch"):
        piece.hide_render = True


main_d_hasigo_ue_key.picture("scene/main_d_hasigo_ue_key.jpg")
main_d_hasigo_ue_key.hotspots(screw=(230, 80, 80, 80), knob=(140, 70, 180, 100))


@view(canvas=(320, 320), samples=24)
def hatch_latch():
    _latch_from_below((160, 160))


hatch_latch.cutout("scene/main_d_hasigo_ue_key1.png", None, "latch", finish=finishes.contact_shadow(0.014))
