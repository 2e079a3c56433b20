"""The close-up of wall D's stove, from cold and shut to open and ablaze."""

from mathutils import Vector

from kit import lights
from kit.camera import Camera
from kit.view import SCREEN, view
from props import fire, items, stove
from sets import main_room, wall_d

DOOR_SWING = 152
FIRELIGHT = (1, 0.34, 0.07)
GRATE = wall_d.STOVE + Vector((0, 0, stove.GRATE))


@view(samples=18)
def main_d_stove(opened=False, paper=False, kindled=False, burning=False, can=False):
    main_room.room("D", daylight=0.6, hung=())
    camera = Camera.orbiting(wall_d.MOUTH, 2.1, -11, 19, lens=42, centre=(269, 168))
    wall_d.writing_desk()
    wall_d.stove_on_hearth(door=DOOR_SWING * opened, burning=burning)
    wall_d.wooden_box((0.04, 0.04, 0))
    lights.spot(wall_d.MOUTH + Vector((-0.55, -1.6, 0.75)), wall_d.MOUTH, 170, 66, 1, 0.25, lights.SOFT)
    if can:
        wall_d.can()
    if paper:
        camera.fit(items.item(4, turn=(-24, -5, -6)), (227, 170, 67, 51), y=GRATE.y - 0.17)
    if kindled:
        camera.fit(fire.flames(0.27, 0.24, 5), (228, 156, 76, 70), y=GRATE.y - 0.225)
        lights.point(GRATE + Vector((0.02, -0.225, 0.06)), 0.5, 0.02, FIRELIGHT)
    if burning:
        # Kept low, for the tall flames are the ones that move.
        fire.flames(0.42, 0.27, 2, at=GRATE + Vector((0.03, 0.005, 0.155)))
        fire.flames(0.3, 0.16, 9, at=GRATE + Vector((0, -0.135, 0.075)))
        lights.point(GRATE + Vector((0, 0.02, 0.26)), 3.2, 0.06, FIRELIGHT)
        lights.point(GRATE + Vector((0, -0.18, 0.08)), 0.7, 0.03, FIRELIGHT)


_OPEN, _LAID = dict(opened=True), dict(opened=True, paper=True)
main_d_stove.picture("scene/main_d_stove.jpg")
main_d_stove.overlay("scene/main_d_stove6.jpg", (186, 63, 294, 257), opened=True)
main_d_stove.overlay("scene/main_d_stove2.jpg", (224, 162.5, 73.5, 60.5), _OPEN, fade=4, paper=True)
main_d_stove.overlay("scene/main_d_stove3.jpg", (224.5, 154, 83.5, 73.5), _LAID, fade=6, kindled=True)
main_d_stove.overlay("scene/main_d_stove4.jpg", (217.5, 100, 103, 133), _OPEN, fade=3, burning=True)
# Drawn over the game's moving flames, this keeps them inside the stove.
main_d_stove.cutout("scene/main_d_stove7.png", (0, 0, *SCREEN), "front", "stove", opened=True)
main_d_stove.overlay("scene/main_d_stove5.jpg", (215.5, 6.5, 81, 85.5), can=True)
main_d_stove.hotspots(
    box=(390, 130, 90, 140),
    door=(190, 90, 150, 160),
    inside=(220, 100, 100, 130),
    close=(320, 100, 100, 130),
    can=(180, 0, 140, 110),
)
