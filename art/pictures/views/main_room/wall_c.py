"""Wall C from the middle of the room, and the look up at its ceiling."""

from mathutils import Vector

from kit import lights, materials as m, shapes as s
from kit.camera import Camera
from kit.view import view
from props import ceiling_hatch, items
from sets import elevator, main_room, wall_b, wall_c

OPENINGS = {"C": [elevator.OPENING]}
HATCH_EASING = Vector((0.177, 0.23, 0))


@view
def main_c(lamps=(), cabin=False, raised=False, chain=False, powered=False, opened=False, tip=False):
    # The neighbouring walls' lamps have no overlays here, so they are kept out of sight.
    main_room.room("C", lamps, OPENINGS, hung=(4, 9))
    main_room.overview_camera()
    elevator.elevator(cabin, raised, chain)
    wall_c.bolted_picture()
    wall_c.fuse_box(powered=powered)
    wall_c.ladder()
    # The vice and the drain are eased towards where the game draws and touches them.
    s.move(wall_c.corner_drain(), (0.42, 0, 0))
    bench = wall_b.bench_and_vice(opening=opened, tip=tip, handle=not opened)
    main_room.on_wall("B", "C", s.move(bench, (0.66, 0.04, 0)))


_RAISED, _OPENED = dict(raised=True), dict(opened=True)
main_c.picture("scene/main_c.jpg")
main_c.lamp("scene/main_c1.png", (57.5, 0, 81.5, 104.5), lamps=(4,))
main_c.lamp("scene/main_c2.png", (340.5, 0, 86, 106.5), lamps=(9,))
main_c.overlay("scene/main_c3.jpg", (189.5, 65.5, 99.5, 87.5), fade=3, cabin=True)
main_c.overlay("scene/main_c4.jpg", (195.5, 72.5, 89.5, 75), fade=3, raised=True)
main_c.overlay("scene/main_c5.jpg", (359.5, 101, 51, 61), powered=True)
main_c.overlay("scene/main_c7.jpg", (21, 138, 60.5, 38), opened=True)
main_c.overlay("scene/main_c8.jpg", (62, 146, 21.5, 26.5), _OPENED, tip=True)
main_c.overlay("scene/main_c6.jpg", (62, 147, 20.5, 21), tip=True)
main_c.overlay("scene/main_c9.jpg", (224, 106, 33, 39), _RAISED, chain=True)
main_c.hotspots(
    drain=(50, 200, 100, 70), door=(160, 60, 150, 190), fuse_box=(340, 90, 80, 90), picture=(55, 90, 90, 90)
)


@view
def main_c_ue(lamps=(), opened=False, locked=True, memo=False):
    main_room.room("C", lamps, OPENINGS, omit="^", hung=(3, 4, 8, 9))
    camera = Camera((0, -4, 1.5), (0, 0, 4.5), lens=20.25, centre=(242, 147))
    # The door is lifted to show above the game's bottom bar, and the hatch eased to keep to its overlays.
    s.move(elevator.landing(), (0, 0, 0.15))
    main_room.ceiling([[side + by for side, by in zip(wall_c.HATCH_HOLE, HATCH_EASING.xxyy)]])
    wall_c.fuse_box()
    wall_c.ladder()
    _elevator_lamp(camera, main_room.CEILING_SWITCH in lamps)
    s.place(ceiling_hatch.hatch(112 * opened, locked), wall_c.HATCH + HATCH_EASING)
    _attic()
    if memo:
        items.item(19, camera.hit((341, 158.5), z=main_room.HEIGHT - 0.1), (35, 0, 8), size=0.3)
    lights.area((0, -2.4, 1.6), (0.9, -1.2, main_room.HEIGHT), 30, 1.5, lights.SOFT)


def _elevator_lamp(camera, lit):
    """Its conduit, coming up from the elevator's door, shows that the lamp belongs to that side."""
    under, zinc = main_room.HEIGHT - 0.015, m.metal("#8d9294", 0.45, wear=0.4)
    y = camera.hit((242, 66), z=main_room.HEIGHT - 0.29).y
    s.place(main_room.ceiling_lamp(lit), (0, y, main_room.HEIGHT))
    for way in ([(0, -0.016, 2.74), (0, -0.016, under)], [(0, 0, under), (0, y, under)]):
        s.tube(way, 0.014, zinc)


def _attic():
    """Rafters in blue dusk, for the open hatch to show."""
    roof = wall_c.HATCH + Vector((0.6, 1, 1.3))
    s.planks(3.4, 3.4, m.grey_wood(), board=0.2, at=roof, turn=(70, 0, 0))
    lights.area(wall_c.HATCH + Vector((0.4, -0.8, 0.5)), roof, 22, 0.5, lights.COLD, spread=110)


main_c_ue.picture("scene/main_c_ue.jpg")
# Open, the hatch has been unlocked and its screw is out.
main_c_ue.overlay("scene/main_c_ue7.jpg", (308.5, 63, 129, 123.5), opened=True, locked=False)
main_c_ue.overlay("scene/main_c_ue6.jpg", (351.5, 112, 23.5, 23.5), locked=False)
main_c_ue.overlay("scene/main_c_ue8.jpg", (325.5, 150.5, 32, 16), memo=True)
main_c_ue.lamp("scene/main_c_ue2.jpg", (0, 211, 62, 109), lamps=(3,))
main_c_ue.lamp("scene/main_c_ue3.jpg", (68, 247, 93, 73), lamps=(4,))
main_c_ue.lamp("scene/main_c_ue4.jpg", (319, 261, 99, 59), fade=10, lamps=(9,))
main_c_ue.lamp("scene/main_c_ue5.jpg", (414.5, 206, 65.5, 114), lamps=(8,))
main_c_ue.lamp("scene/main_c_ue1.jpg", (198.5, 22, 82.5, 82.5), lamps=(5,))
