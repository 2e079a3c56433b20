"""The floor drain, the handle at its bottom, and the string that fishes for it."""

from mathutils import Vector

from kit import lights, shapes as s, materials as m, stage
from kit.camera import Camera, around
from kit.view import view
from props import drain, items, tools
from sets import main_room, wall_c

BOTTOM = wall_c.DRAIN + Vector((0, 0, -drain.DEPTH))
HANDLE = 16
HANDLE_ON_SCREEN = (268, 185)


def _corner():
    """The floor is laid around the slab, to leave the pit open."""
    main_room.room("C", omit="_", daylight=0.8)
    wall_c.corner_drain(pit=True)
    edge = wall_c.DRAIN + Vector((drain.SLAB / 2, -drain.SLAB / 2, 0))
    for length, depth, at in ((1.5, 0.9, (edge.x + 0.75, edge.y + 0.45)), (3, 0.9, (-0.9, edge.y - 0.45))):
        s.planks(
            length, depth, main_room.floor_wood(), 0.15, upright=False, gap=0.004, at=(*at, 0), turn=s.FLAT
        )
    grout = s.rounded(1, 1, 0.01), [s.rounded(0.7, 0.7, 0.01)]
    s.outline(
        grout[0], 0.01, m.concrete("#3c3a36"), grout[1], at=wall_c.DRAIN - Vector((0, 0, 0.008)), turn=s.FLAT
    )
    lights.spot(wall_c.DRAIN + Vector((0.75, -0.75, 1.0)), wall_c.DRAIN, 130, 56, 1, 0.12, lights.SOFT)
    lights.spot(
        BOTTOM + Vector((0.05, -0.08, 0.38)), BOTTOM + Vector((0.07, 0.1, 0)), 9, 60, 1, 0.07, lights.WHITE
    )


@view
def main_c_haisuikou(handle=False):
    _corner()
    camera = Camera.orbiting(wall_c.DRAIN, 1.3, 0, 58, lens=44, centre=(245, 146))
    if handle:
        stage.tag(_handle(camera.hit(HANDLE_ON_SCREEN, z=BOTTOM.z + 0.015)), "handle")


def _handle(at):
    return items.item(HANDLE, at, (-10, 0, 24), size=0.13)


main_c_haisuikou.picture("scene/main_c_haisuikou.jpg")
main_c_haisuikou.cutout("scene/main_b_haisuikou3.png", around(HANDLE_ON_SCREEN, 43), "handle", handle=True)
main_c_haisuikou.cutout("scene/main_c_haisuikou4.png", (201.5, 95.5, 278.5, 224.5), "near", "surround")
main_c_haisuikou.hotspots(drain=(130, 80, 230, 140), string=(220, 0, 140, 220))


@view
def main_c_haisuikou_up():
    _corner()
    camera = Camera.orbiting(wall_c.DRAIN + Vector((0.05, 0, 0)), 0.5, 0, 78, lens=44, centre=(250, 150))
    _handle(camera.hit((250, 150), z=BOTTOM.z + 0.015))


main_c_haisuikou_up.picture("scene/main_c_haisuikou_up.jpg")
main_c_haisuikou_up.hotspots(pit=(180, 80, 140, 140))


@view(canvas=(140, 420))
def main_b_haisuikou(caught=False):
    """Lowered by the game, the hook at (91, 335) of this strip comes to lie on the handle."""
    camera = Camera((0, -1, 0), (0, 0, 0), ortho=0.34)
    eye = camera.hit((94, 308), y=0)
    s.rope([eye, camera.hit((92, -10), y=0)], 0.003, m.string("#dcc89c"))
    tools.knot(0.003, at=eye + Vector((0, 0, 0.005)))
    s.place(tools.hook(), eye, scale=1.35)
    if caught:
        items.item(HANDLE, eye + Vector((-0.012, 0, -0.085)), (-90, 24, 12), size=0.13)
    lights.studio(camera, eye)


main_b_haisuikou.picture("scene/main_b_haisuikou1.png")
main_b_haisuikou.picture("scene/main_b_haisuikou2.png", caught=True)
