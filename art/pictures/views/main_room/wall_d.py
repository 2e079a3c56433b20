"""Wall D from the middle of the room."""

from kit import lights, shapes as s
from kit.view import view
from props import ceiling_hatch
from sets import main_room, wall_c, wall_d


@view
def main_d(lamps=(), handle=False, can=False, powered=False):
    main_room.room("D", lamps, hung=(7, 8, 9))
    main_room.overview_camera()
    s.place(ceiling_hatch.ladder(main_room.HEIGHT), (wall_c.LADDER_X, 0, 0))
    wall_d.writing_desk(handle=handle)
    wall_d.stove_on_hearth()
    if can:
        wall_d.can()
    # What belongs to the neighbouring walls is eased towards where the game draws it.
    wall_d.wooden_box((0.14, -0.04, 0))
    main_room.on_wall("C", "D", s.move(wall_c.fuse_box(powered=powered), (-0.35, 0, -0.06)))
    main_room.on_wall("A", "D", s.place(main_room.wall_lamp(6 in lamps), (-1.55, 0, main_room.LAMP_HEIGHT)))
    lights.spot((0.7, -2.8, 1.9), wall_d.MOUTH, 70, 50, 1, 0.3, lights.SOFT)


main_d.picture("scene/main_d.jpg")
main_d.lamp("scene/main_d1.png", (0, 0, 67.5, 127.5), lamps=(9,))
main_d.lamp("scene/main_d2.png", (76, 0, 121, 121), lamps=(8,))
main_d.lamp("scene/main_d3.png", (276.5, 0, 129.5, 129.5), lamps=(7,))
main_d.lamp("scene/main_d4.png", (404, 0, 76, 139.5), lamps=(6,))
main_d.overlay("scene/main_d5.jpg", (246, 174.5, 24, 24), fade=2, handle=True)
main_d.overlay("scene/main_d6.jpg", (338.5, 146.5, 39.5, 36), can=True)
main_d.overlay("scene/main_d7.png", (0, 97, 38, 65.5), powered=True)
main_d.hotspots(
    ladder=(50, 0, 80, 220), desk=(140, 120, 160, 140), stove=(310, 90, 90, 170), box=(410, 190, 70, 80)
)
