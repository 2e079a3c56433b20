"""The landing door in the main room's wall C, and what stands behind it."""

from kit import lights, shapes as s
from kit.camera import Camera
from kit.view import view
from sets import elevator, main_room, niche, wall_c

OPEN_ANGLE = 97


@view
def main_c_ev(
    opened=False, cabin=False, crank=False, tube=False, raised=False, book=False, chain=False, padlock=False
):
    main_room.room("C", openings={"C": [elevator.OPENING]}, hung=(), daylight=0.55)
    Camera((0, -1.9, 1.5), (0, 0, 1.5), lens=20.5, centre=(237.5, 101.6))
    lights.spot((-1.3, -1.9, 2.7), (0, 0, 1.0), 200, 75, 1, 0.25, lights.SOFT)
    wall_c.bolted_picture()
    wall_c.fuse_box()
    elevator.elevator(cabin, raised, chain, OPEN_ANGLE * opened)
    s.group(
        crank and niche.crank(),
        tube and niche.tube(),
        book and niche.book(),
        padlock and niche.boxed(padlock=True),
        at=elevator.NICHE,
    )


main_c_ev.picture("scene/main_c_ev.jpg")
main_c_ev.overlay("scene/main_c_ev1.jpg", (148, 7, 179, 149.5), fade=3, cabin=True)
main_c_ev.overlay("scene/main_c_ev2.jpg", (139, 0, 341, 320), fade=3, opened=True)
main_c_ev.overlay("scene/main_c_ev3.jpg", (138.5, 0, 341.5, 320), fade=3, opened=True, cabin=True)

RAISED, LOWERED = dict(raised=True), dict(raised=True, chain=True)
# What appears, over which state; then its picture's number and rectangle with the door open, and shut.
for thing, beneath, *pictures in (
    ("crank", {}, (4, (277.5, 99.5, 17, 27.5)), (11, (276, 101, 21.5, 40))),
    ("tube", {}, (5, (282.5, 81.5, 15, 20)), (12, (284, 84, 17.5, 17))),
    ("raised", {}, (8, (203, 32, 71, 113)), (13, (195.5, 28, 79, 118))),
    ("book", RAISED, (9, (222, 112.5, 35.5, 22)), (10, (215, 107, 51.5, 28))),
    ("chain", RAISED, (6, (221.5, 80.5, 39.5, 56.5)), (14, (228, 76.5, 29, 58))),
    ("padlock", LOWERED, (7, (223, 108.5, 34.5, 30)), (15, (224.5, 108, 33, 29))),
):
    for opened, (number, rect) in zip((True, False), pictures):
        over = dict(beneath, opened=opened)
        main_c_ev.overlay(f"scene/main_c_ev{number}.jpg", rect, over, fade=2, **{thing: True})
main_c_ev.hotspots(hole=(210, 200, 100, 70), back_wall=(180, 60, 120, 100), picture=(0, 50, 50, 140))
