"""The screwed panel half-way up the shaft, and the key behind it."""

from kit import lights, shapes as s
from kit.camera import Camera, inset
from kit.view import view
from props import items
from sets import shaft

KEY = (218, 69, 46.5, 83)


@view
def ev_naka_hole(cover=None, key=False):
    camera = Camera((shaft.PANEL_X, -1.0, 0), (shaft.PANEL_X, 0, 0), lens=35.9, centre=(240.5, 115.5))
    shaft.panel_wall((-0.4, 1.0), (-0.6, 0.42), cover=cover)
    if key:
        camera.fit(items.item(6, turn=(0, 90, 8)), inset(KEY, 3), y=0.04)
    lights.area((-0.15, -0.75, 0.5), (shaft.PANEL_X, 0, 0), 10, 0.3, (1, 0.85, 0.66))
    lights.area((0.55, -0.9, -0.1), (shaft.PANEL_X, 0, 0), 3.5, 0.6, lights.COLD)
    lights.sky((0.5, 0.5, 0.5), (0.1, 0.09, 0.08), 0.2)


ev_naka_hole.picture("scene/ev_naka_hole.jpg")
ev_naka_hole.overlay("scene/ev_naka_hole1.jpg", (175, 13, 133.5, 218.5), fade=3, cover="shut")
ev_naka_hole.overlay("scene/ev_naka_hole4.jpg", (184, 0, 255, 320), cover="off")
ev_naka_hole.overlay("scene/ev_naka_hole2.jpg", KEY, over=dict(cover="off"), key=True)
ev_naka_hole.hotspots(upper=(200, 10, 80, 80), lower=(200, 140, 80, 80), close=(260, 100, 120, 190))


@view(canvas=(40, 40), samples=64)
def minus_coin():
    camera = Camera((0, -0.5, 0), s.ORIGIN, ortho=0.082)
    shaft.panel_screw()
    lights.studio(camera, strength=0.75)


minus_coin.picture("scene/minus_coin.png")
