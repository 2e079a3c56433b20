"""Wall A as a whole, the look up at its window, and the plaque through the binoculars."""

from kit import lights, materials as m, shapes as s
from kit.camera import Camera
from kit.finishes import through_binoculars
from kit.view import view
from props import exit_door
from props.door_chain import LOCKED, door_chain, fallen_chain
from props.fir import fir
from sets import main_room, outside, wall_a, wall_b, wall_d


@view
def main_a(lamps=(), bar=None, padlock=False, chained=False, held=False, fallen=False, chain_padlock=False):
    # The game lights only these two here, so the lamps of the side walls are left out.
    wall_a.room(lamps, hung=(6, 1))
    main_room.overview_camera()
    wall_a.light_on_the_locks()
    main_room.on_wall("B", "A", wall_b.cabinet_and_knife())
    # The stove is eased towards the viewer, or it would hide the wooden box.
    s.move(main_room.on_wall("D", "A", wall_d.stove_on_hearth()), (0, -0.62, 0))
    if held:
        wall_a.door_on_the_chain()
    else:
        exit_door.leaf()
    wall_a.switch_box()
    wall_a.remote_box()
    wall_a.corner()
    if bar is not None:
        exit_door.drop_bar(bar)
    if padlock:
        exit_door.bar_padlock()
    if chained:
        door_chain(LOCKED)
    if fallen:
        # Larger than life and lit from the front, or the padlock would be lost on the boards.
        lights.spot((0.25, -1.5, 0.5), (0.24, -0.56, 0.08), 14, 16, 1, 0.1, lights.SOFT)
        fallen_chain(chain_padlock, at=wall_a.FALLEN_CHAIN, scale=1.55)


main_a.picture("scene/main_a.jpg")
main_a.lamp("scene/main_a1.png", (70, 0, 140, 130), lamps=(6,))
main_a.lamp("scene/main_a2.png", (270, 0, 140, 130), lamps=(1,))
main_a.overlay("scene/main_a4.jpg", (252, 194, 50, 24), bar=0)
main_a.overlay("scene/main_a5.jpg", (256, 198, 24, 28), over=dict(bar=0), padlock=True)
main_a.overlay("scene/main_a6.jpg", (281, 194, 22, 48), bar=exit_door.HANGING)
main_a.overlay("scene/main_a9.jpg", (196, 70, 108, 174), held=True)
main_a.overlay("scene/main_a7.jpg", (256, 148, 46, 45), chained=True)
main_a.overlay("scene/main_a8.jpg", (208, 234, 68, 36), fallen=True, chain_padlock=True)
main_a.overlay("scene/main_a3.jpg", (208, 234, 68, 36), fallen=True)
main_a.hotspots(
    light_box=(124, 104, 52, 50),
    wall_box=(305, 102, 56, 56),
    door=(188, 68, 106, 176),
    chain_padlock=(238, 228, 56, 42),
    wooden_box=(34, 192, 130, 76),
)

# The look up draws the side walls in by so much, to bring their lamps where the game lights them.
NARROWING = 0.62
TALL_FIRS = ((-2.3, 10, 12), (-0.7, 14, 11.9), (2.5, 11, 12.4))
LAMP_PLACES = {6: (124, 258), 1: (355, 258), 7: (40, 218), 2: (438, 218)}


def _narrowed_room(camera, lamps):
    main_room.room("A", openings={"A": wall_a.OPENINGS}, omit="BCD_", hung=(), daylight=0.5)
    s.span((-3, 3), (-5, 0.2), (main_room.HEIGHT + 0.04, main_room.HEIGHT + 0.1), m.dark_wood())
    lights.area((0, -0.25, 3.2), (0, -1.6, 4.2), 16, (1.5, 0.3), lights.COLD)
    lights.spot((0.2, -2.2, 3.0), wall_a.PLAQUE, 70, 34, 1, 0.2, lights.SOFT)
    for name, switch, side in (("D", 7, -1), ("B", 2, 1)):
        s.move(main_room.on_wall(name, "A", main_room.wall()), (-side * NARROWING, 0, 0))
        wall = side * (main_room.HALF - NARROWING)
        globe = camera.hit(LAMP_PLACES[switch], x=wall - side * main_room.LAMP_REACH)
        s.place(main_room.wall_lamp(switch in lamps), (wall, globe.y, globe.z), (0, 0, -90 * side))
    s.span(
        (NARROWING - main_room.HALF, NARROWING - main_room.HALF + main_room.POST),
        (-main_room.POST, 0),
        (0, main_room.HEIGHT),
        m.dark_wood(),
        bevel=0.01,
    )
    for switch in (6, 1):
        globe = camera.hit(LAMP_PLACES[switch], y=-main_room.LAMP_REACH)
        s.place(main_room.wall_lamp(switch in lamps), (globe.x, 0, globe.z))


@view
def main_a_ue(lamps=(), land=False):
    camera = Camera((0, -4.2, 1.0), (0, 0, 3.2), lens=39)
    _narrowed_room(camera, lamps)
    exit_door.frame()
    exit_door.leaf()
    wall_a.switch_box()
    wall_a.window()
    wall_a.high_plaque()
    outside.daylight(1.5)
    if land:
        outside.sky()
        for seed, (x, y, height) in enumerate(TALL_FIRS):
            fir(seed, at=(x, y, 0), scale=height)


main_a_ue.picture("scene/main_a_ue.jpg", land=True)
main_a_ue.picture("scene/main_a_ue0.png")
main_a_ue.lamp("scene/main_a_ue4.png", (66, 204, 116, 116), lamps=(6,))
main_a_ue.lamp("scene/main_a_ue7.png", (0, 172.5, 88.5, 88.5), lamps=(7,))
main_a_ue.lamp("scene/main_a_ue5.png", (294, 197, 123, 123), lamps=(1,))
main_a_ue.lamp("scene/main_a_ue6.png", (385.5, 168.5, 94.5, 94.5), lamps=(2,))
main_a_ue.hotspots(plaque=(192, 68, 96, 44))


@view
def main_a_ue_wall():
    main_room.room("A", omit="_", hung=(), daylight=0.7)
    wall_a.window()
    wall_a.high_plaque(legible=True)
    Camera.facing(wall_a.PLAQUE, (240, 137), 680, 3, (0, -0.5))
    lights.area((-0.5, -1.1, 3.9), wall_a.PLAQUE, 6, 0.5, lights.SOFT)


main_a_ue_wall.picture("scene/main_a_ue_wall.jpg", finish=through_binoculars)
