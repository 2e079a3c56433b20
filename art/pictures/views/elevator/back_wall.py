"""The foot of the shaft: the back wall, the crank's gearbox, and the niche behind the shutter."""

from mathutils import Vector

from kit import lights, shapes as s, stage
from kit.camera import Camera, inset
from kit.finishes import contact_shadow
from kit.view import view
from props import brickwork, ironwork, items
from sets import niche


def _wall(raised, chain):
    brickwork.wall((-1.1, 1.02), (-0.56, 0.98), [niche.OPENING])
    brickwork.wall((0, 0.5), (-0.56, 0.98), at=(1.02, 0, 0), turn=(0, 0, -90))
    ironwork.conduit(-0.72, (-0.56, 0.98), step=0.42)
    ironwork.rust_runs(1.3, 0.5, [(0.06, 0), (0.2, 0), (0.55, 0), (0.73, 0)], at=(0.15, -0.005, -0.32))
    ironwork.rust_runs(0.3, 0.5, [(0.25, 0), (0.7, 0)], at=(0.64, -0.005, -0.06))
    niche.niche(raised, chain)
    lights.area((-0.75, -1.15, 1.15), (0.1, 0, 0.3), 22, 0.55, (0.8, 0.88, 1.0))
    lights.area((0.35, -0.95, 0.6), (0, 0.2, 0.15), 7, 0.4, (1, 0.82, 0.62), spread=130)
    lights.sky((0.5, 0.55, 0.62), (0.1, 0.09, 0.08), 0.25)


def _contents(box=False, padlock=False, plate=False):
    niche.boxed(box, padlock)
    if plate:
        niche.plate()


def _hide_shutter():
    """The game draws the shutter itself, wherever it has got to."""
    for thing in stage.tagged("shutter"):
        thing.hide_render = True


@view
def main_c_ev_wall(shutter=False, book=False, chain=False, crank=False, tube=False, bolts=False, **contents):
    Camera((0, -1.31, 0.55), (0, 0, 0.55), lens=24, centre=(240, 84))
    _wall(not shutter, chain)
    _contents(**contents)
    s.group(book and niche.book(), crank and niche.crank(), tube and niche.tube())
    if bolts:
        s.group(niche.bolt(index) for index in range(4))
    if not shutter:
        _hide_shutter()


main_c_ev_wall.picture("scene/main_c_ev_wall.jpg")
main_c_ev_wall.overlay("scene/main_c_ev_wall1.jpg", (381.5, 99, 81.5, 117), crank=True)
main_c_ev_wall.overlay(
    "scene/main_c_ev_wall2.jpg", (179, 148.5, 116.5, 80.5), book=True, plate=True, bolts=True
)
main_c_ev_wall.cutout("scene/main_c_ev_wall3.png", None, "shutter", "guides", shutter=True)
main_c_ev_wall.overlay("scene/main_c_ev_wall4.jpg", (410, 54.5, 46, 46), tube=True)
main_c_ev_wall.overlay("scene/main_c_ev_wall5.jpg", (145, 174.5, 188, 47), plate=True)
main_c_ev_wall.overlay("scene/main_c_ev_wall6.jpg", (156, 174.5, 167, 52), over=dict(plate=True), bolts=True)
main_c_ev_wall.overlay("scene/main_c_ev_wall7.jpg", (194, 60, 101, 141.5), chain=True)
main_c_ev_wall.overlay(
    "scene/main_c_ev_wall8.jpg", (203.5, 146.5, 82.5, 71.5), over=dict(chain=True), box=True, padlock=True
)
main_c_ev_wall.hotspots(socket=(360, 50, 100, 140), niche=(130, 140, 220, 100), shutter=(130, 25, 220, 190))


@view
def main_c_ev_wall_handle(shutter=False, book=False, chain=False, crank=False, tube=False, **contents):
    Camera(niche.SOCKET + Vector((0, -0.625, 0)), niche.SOCKET, lens=24, centre=(240, 135))
    _wall(not shutter, chain)
    _contents(**contents)
    s.group(book and niche.book(), crank and niche.crank(size=1.0), tube and niche.tube())
    if not shutter:
        _hide_shutter()


main_c_ev_wall_handle.picture("scene/main_c_ev_wall_handle.jpg")
main_c_ev_wall_handle.cutout("scene/main_c_ev_wall_handle1.png", (115, 10, 250, 250), "crank", crank=True)
main_c_ev_wall_handle.cutout(
    "scene/main_c_ev_wall_handle2.png", (0, 0, 141.5, 320), "shutter", "guides", shutter=True
)
main_c_ev_wall_handle.overlay("scene/main_c_ev_wall_handle4.jpg", (240, 18.5, 75, 75), tube=True)
for name, width, state in (
    ("book", 126, dict(book=True, plate=True)),
    ("plate", 124.5, dict(plate=True)),
    ("chain", 127.5, dict(box=True, chain=True)),
    ("jou", 119.5, dict(box=True, chain=True, padlock=True)),
    ("box", 121.5, dict(box=True)),
):
    main_c_ev_wall_handle.overlay(f"scene/main_c_ev_wall_handle_{name}.jpg", (0, 0, width, 320), **state)
main_c_ev_wall_handle.hotspots(socket=(190, 80, 100, 100), crank=(125, 30, 220, 220), tube=(235, 20, 70, 70))

BOOK = (161, 28, 163, 162.5)
COIN = (68, 105, 30, 30)
BOLTS = [(99.5, 0, 70.5, 70.5), (316.5, 0, 66, 66), (67, 154, 70, 70), (338.5, 148, 86.5, 86.5)]


@view
def main_c_ev_wall_sita(chain=False, bolts=False, book=False, coin=False, **contents):
    aim = niche.PIT + Vector((0, 0, 0.02))
    camera = Camera(aim + Vector((0, -0.475, 0.522)), aim, lens=40, centre=(242, 100))
    _wall(True, chain)
    lights.area((-0.25, 0.08, 0.62), niche.PIT, 2.2, 0.22, (1, 0.9, 0.76))
    _contents(**contents)
    if bolts:
        s.group(niche.bolt(index) for index in range(4))
    if book:
        # Facing the camera a little, it hides the plate, which may be gone from beneath it.
        camera.fit(items.item(30, turn=(-84, 0, 0)), inset(BOOK, 1), z=0.045)
    if coin:
        stage.tag(camera.fit(items.item(43, turn=(-68, 0, 12)), inset(COIN, 2.5), z=0.02), "coin")


BOX, PLATE = dict(box=True), dict(box=True, plate=True)
main_c_ev_wall_sita.picture("scene/main_c_ev_wall_sita.jpg")
main_c_ev_wall_sita.overlay("scene/main_c_ev_wall_sita9.jpg", (103, 19.5, 285.5, 193), box=True)
main_c_ev_wall_sita.overlay("scene/main_c_ev_wall_sita8.jpg", (168, 0, 139.5, 100), over=BOX, chain=True)
main_c_ev_wall_sita.overlay(
    "scene/main_c_ev_wall_sita7.jpg", (174, 0, 134.5, 123), over=dict(box=True, chain=True), padlock=True
)
main_c_ev_wall_sita.overlay("scene/main_c_ev_wall_sita2.jpg", (59.5, 0, 369, 225.5), over=BOX, plate=True)
for number, rect in enumerate(BOLTS, 3):
    main_c_ev_wall_sita.overlay(f"scene/main_c_ev_wall_sita{number}.jpg", rect, over=PLATE, bolts=True)
main_c_ev_wall_sita.cutout(
    "scene/main_c_ev_wall_sita10.png", COIN, "coin", coin=True, finish=contact_shadow(0.04)
)
main_c_ev_wall_sita.overlay("scene/main_c_ev_wall_sita1.jpg", BOOK, over=PLATE, book=True)
main_c_ev_wall_sita.hotspots(hook=(170, 60, 140, 100), coin=(46, 84, 70, 70))
