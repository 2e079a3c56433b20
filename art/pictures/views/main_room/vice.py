"""Close-ups of the bench vice, and the frames in which it is wound open."""

from mathutils import Vector

from kit import lights
from kit.camera import Camera, around
from kit.view import view
from props import vice
from sets import main_room, wall_b, wall_c

GRIP, HUB = (wall_b.VICE + Vector(place) * wall_b.VICE_SCALE for place in (vice.GRIP, vice.HUB))
HANDLE_ON_SCREEN = (252, 111.5)


def _bench(**vice_state):
    main_room.room("B", daylight=0.6)
    wall_b.bench_and_vice(**vice_state)
    main_room.on_wall("C", "B", wall_c.corner_drain(), wall_c.bolted_picture())
    lights.spot(GRIP + Vector((-0.15, -0.9, 0.9)), GRIP, 85, 64, 1, 0.15, lights.SOFT)


@view
def main_b_vise(newspaper=False, opening=0, turn=0, tip=False, handle=True):
    _bench(opening=opening, turn=turn, tip=tip, handle=handle)
    if newspaper:
        wall_b.newspaper(recline=17)
    Camera.orbiting(GRIP, 1.25, -42, 33, lens=45, centre=HANDLE_ON_SCREEN)


_OPEN = dict(opening=1, handle=False)
main_b_vise.picture("scene/main_b_vise.jpg")
main_b_vise.picture("scene/main_b_vise_open.jpg", **_OPEN)
main_b_vise.overlay("scene/main_b_vise0.jpg", (0, 23, 139, 134), newspaper=True)
main_b_vise.overlay("scene/main_b_vise_saki.jpg", (283, 151, 85, 87), _OPEN, tip=True)
main_b_vise.overlay("scene/main_b_vise1.jpg", (286.5, 151, 63, 82), tip=True)
main_b_vise.cutout("scene/main_b_vise8.png", around(HANDLE_ON_SCREEN, 30.5), "light handle", opening=2)
main_b_vise.hotspots(
    handle=(190, 150, 90, 90), newspaper=(0, 40, 140, 120), jaws=(280, 150, 90, 90), upper=(200, 40, 90, 90)
)

# Each frame stays under the next. Only the third and the sixth are large enough to move the jaw.
_FRAMES = (
    ((227.5, 109, 142, 133), dict(turn=60)),
    ((228.5, 118, 138, 128), dict(turn=120)),
    ((161, 57.5, 200, 181.5), dict(turn=180, opening=0.4)),
    ((222.5, 117.5, 147.5, 124), dict(turn=240)),
    ((223.5, 119, 139.5, 126), dict(turn=300)),
    ((158.5, 59, 204.5, 178), dict(turn=0, **_OPEN)),
)
_shown = dict(tip=True)
for _number, (_rect, _change) in enumerate(_FRAMES, 2):
    main_b_vise.overlay(f"scene/main_b_vise{_number}.jpg", _rect, _shown, fade=6, **_change)
    _shown = _shown | _change


@view
def main_b_vise_up(tip=False):
    _bench(tip=tip)
    Camera.orbiting(HUB, 0.66, 30, 22, lens=45, centre=(233, 158), fstop=11)


main_b_vise_up.picture("scene/main_b_vise_up.jpg")
main_b_vise_up.overlay("scene/main_b_vise_up1.jpg", (160, 57, 146, 149.5), tip=True)
main_b_vise_up.hotspots(hub=(140, 10, 190, 220))
