"""The exit door: shut, rattled, ajar and open on the snow."""

from mathutils import Vector
from PIL import ImageEnhance

from kit import lights, materials as m, shapes as s, stage
from kit.camera import Camera
from kit.view import view
from props import exit_door
from props.door_chain import LOCKED, door_chain
from sets import outside, wall_a

RATTLED, SWINGING = 0.9, 62
# Pushed while the bar holds it, the door gives a finger's width at its top corner and none at the bar,
# and it draws off its post a little there, so that daylight shows in the crack.
GIVE, DRAW_OFF = 0.022, 0.015
BAR_LEVEL = exit_door.BAR_PIVOT.z + 0.05


def _given(point):
    """Where a point of the shut door goes when the door is pushed against the bar."""
    across = (point.x - exit_door.HINGE.x) / (2 * exit_door.HALF_WIDTH)
    up = max(0.0, (point.z - BAR_LEVEL) / (exit_door.HEIGHT - BAR_LEVEL))
    return point + Vector((-DRAW_OFF, GIVE, 0)) * (across * up)


def _daylight_in_the_crack():
    """Light from outside on the post beside the door's edge, seen only where the door has drawn off."""
    glow = m.emission("#b4cbf2", 3)
    glow.cycles.sample_as_light = False
    edge = exit_door.HALF_WIDTH - 0.0004
    return s.span((edge - 0.0003, edge), (0.0, exit_door.JAMB_BACK), (BAR_LEVEL, exit_door.HEIGHT), glow)


def _locks(angle, bar, padlock, chained):
    if angle == RATTLED:
        # The bar and the padlock stay where they hold the door's foot; the chain hangs as slack as ever.
        if bar is not None:
            exit_door.drop_bar(bar)
        if padlock:
            exit_door.bar_padlock(sway=-8)
        if chained:
            door_chain(LOCKED)
        return
    give = exit_door.swung(exit_door.PUSH_PADLOCK_EYE, angle) - exit_door.PUSH_PADLOCK_EYE
    if bar is not None:
        s.rotate(exit_door.drop_bar(bar), (0, 1.5 * angle, -3 * angle))
    if padlock:
        s.move(exit_door.bar_padlock(sway=-9 * angle), give)
    if chained:
        door_chain(LOCKED, angle)


@view
def main_a_door(angle=0, bar=None, padlock=False, chained=False, held=False, doorway=False):
    """`held` is the shut door once the bar is off: its chain alone holds it."""
    wall_a.room(daylight=0.8)
    Camera((0, -2.05, 2.02), (0, 0, 0.86), lens=30)
    lights.area((-0.8, -1.3, 1.6), (0.3, 0, 0.7), 13, 0.6, lights.SOFT, spread=130)
    wall_a.light_on_the_locks()
    wall_a.switch_box()
    wall_a.remote_box()
    wall_a.corner()
    if held:
        leaf = wall_a.door_on_the_chain()
        outside.outside(at=wall_a.DOORSTEP)
    elif angle == RATTLED:
        leaf = s.warp(exit_door.leaf(), _given)
        _daylight_in_the_crack()
    else:
        leaf = exit_door.leaf(angle)
    _locks(angle, bar, padlock, chained)
    if doorway:
        stage.hole(s.group(leaf, s.span((-0.475, 0.475), (-0.02, 0.12), (0.023, 2.05), m.plain("#000000"))))
    elif angle > RATTLED:
        outside.outside(at=wall_a.DOORSTEP)


BARRED = dict(bar=0, chained=True)
main_a_door.picture("scene/main_a_door.png", doorway=True)
main_a_door.picture("scene/main_a_door.jpg", (134.5, 0, 224, 287))
main_a_door.overlay("scene/main_a_door3.jpg", (276.5, 198.5, 97, 86), bar=0)
main_a_door.overlay("scene/main_a_door4.jpg", (279, 217, 26.5, 37), over=dict(bar=0), padlock=True)
main_a_door.overlay("scene/main_a_door5.jpg", (286, 103.5, 63.5, 91), chained=True)
main_a_door.overlay("scene/main_a_door6.jpg", (139, 0, 199, 273), over=BARRED, fade=4, angle=RATTLED)
main_a_door.overlay(
    "scene/main_a_door7.jpg", (283.5, 222, 23.5, 40), over=dict(BARRED, angle=RATTLED), padlock=True
)
main_a_door.overlay("scene/main_a_door8.jpg", (319.5, 193.5, 49, 86), fade=3, bar=exit_door.HANGING)
# Beneath the hanging bar, which the edge of the door and the taut chain stay clear of.
main_a_door.overlay("scene/main_a_door13.jpg", (139, 0, 218, 273), held=True)
main_a_door.picture("scene/main_a_door1.jpg", angle=exit_door.AJAR)
main_a_door.cutout("scene/main_a_door1.png", None, "leaf", "door frame", angle=exit_door.AJAR)
main_a_door.overlay(
    "scene/main_a_door9.png", (282.5, 97.5, 64, 83.5), over=dict(angle=exit_door.AJAR), chained=True
)
main_a_door.cutout("scene/main_a_door12.png", None, "leaf", "door frame", angle=SWINGING)
main_a_door.hotspots(
    door=(145, 0, 185, 268),
    drop_bar=(270, 200, 90, 62),
    chain_lock=(280, 112, 72, 76),
    threshold=(262, 196, 58, 72),
    light_box=(0, 30, 90, 110),
    wall_box=(395, 30, 85, 120),
    dropped_bar=(320, 198, 48, 72),
)


@view
def main_a_doorway():
    """What lies beyond the door, seen more levelly than the door is, so that the firs and the sky show."""
    outside.outside(nearest=12)
    Camera((0, 0.4, 1.6), (0, 10, 1.6), lens=26, centre=(240, 135))


def _dazzling(image):
    return ImageEnhance.Brightness(ImageEnhance.Contrast(image.convert("RGB")).enhance(0.55)).enhance(1.7)


main_a_doorway.picture("scene/main_a_door2.png")
main_a_doorway.picture("scene/main_a_door12.jpg", finish=_dazzling)
