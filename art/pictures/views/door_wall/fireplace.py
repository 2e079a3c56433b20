"""A cold brick fireplace, for the test scene that play never reaches."""

from kit import lights, materials as m, shapes as s
from kit.camera import Camera
from kit.view import view
from sets import main_room


def _logs():
    lying = (((0, -0.2, 0.17), 4), ((0.02, -0.32, 0.17), -6), ((-0.02, -0.26, 0.27), 16))
    logs = [s.cylinder(0.055, 0.55, m.grey_wood(3), axis="x", at=at, turn=(0, 0, turn)) for at, turn in lying]
    bars = [
        s.smooth([(x, -0.1, 0.11), (x, -0.42, 0.1), (x, -0.44, 0.26)]) for x in (-0.24, -0.08, 0.08, 0.24)
    ]
    return [logs, [s.tube(bar, 0.011, m.iron()) for bar in bars]]


@view
def main_a_danro():
    main_room.room("B", hung=())
    opening = [(-0.48, 0.03), (0.48, 0.03), *s.arc(0.75, 50, 130, (0, 0.15))]
    face = [(-0.85, 0), (0.85, 0), (0.85, 1.2), (-0.85, 1.2)]
    s.outline(face, 0.44, m.brick(), [opening], 0.008, at=(0, -0.22, 0), grain="x")
    s.span((-0.6, 0.6), (-0.07, 0), (0, 1), m.brick("#2b211d", "#1c1a18"))
    s.span((-1, 1), (-0.85, 0), (0, 0.06), m.stone(), bevel=0.012)
    s.span((-0.97, 0.97), (-0.54, 0), (1.2, 1.3), m.dark_wood(), bevel=0.012)
    _logs()
    Camera((0, -2.6, 1.0), (0, -0.4, 0.5), lens=28, centre=(240, 130))
    lights.area((-0.9, -2, 1.2), (0, 0, 0.4), 10, 0.8, lights.SOFT)


main_a_danro.picture("scene/danro.jpg")
