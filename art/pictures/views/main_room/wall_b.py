"""Wall B from the middle of the room, and its painting."""

from kit import lights
from kit.camera import Camera
from kit.view import view
from sets import main_room, wall_b, wall_c


@view
def main_b(lamps=(), newspaper=False, opened=False, tip=False):
    main_room.room("B", lamps)
    main_room.overview_camera()
    wall_b.cabinet_and_knife()
    wall_b.painting()
    wall_b.bench_and_vice(opening=opened, tip=tip, handle=not opened)
    if newspaper:
        wall_b.newspaper(recline=62)
    main_room.on_wall("C", "B", wall_c.corner_drain(), wall_c.bolted_picture())


main_b.picture("scene/main_b.jpg")
main_b.lamp("scene/main_b1.png", (0, 0, 81, 143.5), lamps=(1,))
main_b.lamp("scene/main_b2.png", (75.5, 0, 135.5, 135.5), lamps=(2,))
main_b.lamp("scene/main_b3.png", (270, 0, 146.5, 146.5), lamps=(3,))
main_b.lamp("scene/main_b4.png", (396.5, 0, 83.5, 152.5), lamps=(4,))
main_b.overlay("scene/main_b5.jpg", (269.5, 147, 44.5, 18.5), newspaper=True)
main_b.overlay("scene/main_b8.jpg", (310, 137, 20, 27.5), opened=True)
main_b.overlay("scene/main_b7.jpg", (312.5, 147.5, 14, 16), over=dict(opened=True), tip=True)
main_b.overlay("scene/main_b6.jpg", (314, 148.5, 12, 13.5), tip=True)
main_b.hotspots(
    cabinet=(95, 120, 110, 90), vice=(280, 110, 80, 80), drain=(380, 200, 100, 70), picture=(200, 65, 80, 70)
)


@view
def main_b_picture():
    main_room.room("B", daylight=0.45)
    Camera.framing(wall_b.painting(), (70, 10, 340, 254), (0.04, -1, -0.06), lens=45)
    lights.spot((-0.9, -1, 2.7), wall_b.PAINTING, 75, 62, 1, 0.12, lights.SOFT)


main_b_picture.picture("scene/main_b_picture.jpg")
