"""The attic's wall B: the steel trunk with the can on it, and the screwed box."""

from mathutils import Vector

from kit import finishes, lights, shapes as s, stage
from kit.camera import Camera
from kit.view import view
from props import items, lumber, metal_box, screwed_box, slotted_screw
from sets import attic

TRUNK = Vector((-0.12, -0.54, 0))
CASE = Vector((0.84, 0, 1.4))
CAN, CRUMPLED_PAPER = 3, 29


def _trunk(can, angle=0):
    metal_box.metal_box(angle, at=TRUNK)
    if can:
        items.item(CAN, TRUNK + Vector((-0.33, 0.15, metal_box.HEIGHT)), size=0.185, resting=True)


@view
def ue_b(can=False):
    attic.room("B")
    Camera.facing((0, 0, 0), (240, 255), 96, 3.8, (0, 1.5))
    _trunk(can)
    s.group(screwed_box.case(), screwed_box.lid(), at=CASE)
    for x, y, lean in ((-1.16, 0, 5), (-0.98, -0.025, -4)):
        lumber.snowshoe(at=(x, y, 1.6 + y), turn=(0, lean, 0))
    lumber.cobweb(0.42, at=(-0.645, -0.06, 1.81))


ue_b.picture("scene/ue_b.jpg")
ue_b.overlay("scene/ue_b1.jpg", (179, 212, 44, 44), fade=5, can=True)
ue_b.hotspots(trunk=(160, 190, 120, 80), case=(284, 70, 70, 100))


@view
def ue_b_box(angle=0, can=False, paper=False):
    attic.room("B", omit="D^", daylight=0.55)
    _trunk(can, angle)
    edge = TRUNK + Vector((0, 0, metal_box.HEIGHT))
    camera = Camera.orbiting(edge, 1.8, 0, 43, lens=46, centre=(234, 158))
    if paper:
        items.item(CRUMPLED_PAPER, camera.hit((311, 118), z=metal_box.TRAY + 0.07), size=0.155)
    lights.spot(edge + Vector((0.1, -1.0, 1.2)), edge, 105, 70, 1, 0.15, attic.KEY)


# The can's picture is drawn over the open lid's, so the lid begins to the right of it.
OPEN, RATTLED = dict(angle=93), dict(angle=2.2)
ue_b_box.picture("scene/ue_b_box.jpg")
ue_b_box.overlay("scene/ue_b_box2.jpg", (79, 0, 373, 185), within=(214, 0, 238, 190), **OPEN)
ue_b_box.overlay("scene/ue_b_box3.jpg", (24, 28, 191, 129.5), fade=8, can=True)
ue_b_box.overlay("scene/ue_b_box6.jpg", (131, 38.5, 301, 145.5), **RATTLED)
ue_b_box.overlay("scene/ue_b_box4.jpg", (128, 48, 305.5, 134), dict(can=True), **RATTLED)
ue_b_box.overlay("scene/ue_b_box1.jpg", (284.5, 91, 54, 54), OPEN, 5, paper=True)
ue_b_box.hotspots(lid=(110, 30, 260, 160, 1), close=(80, 0, 290, 80), keyhole=(210, 140, 80, 80))


@view
def ue_c_box(lid=False, held=False):
    attic.room("B", omit="D", daylight=0.55)
    front = CASE - Vector((0, screwed_box.DEPTH + screwed_box.LID, 0))
    camera = Camera.facing(front, (240, 115.5), 265, 1.7, (-0.2, 0.05))
    screwed_box.case(at=CASE)
    if lid:
        screwed_box.lid(at=CASE)
    if held:
        stage.shadowless(camera.fit(screwed_box.plate(0.8), (99, 62.5, 249.5, 159.5), y=-0.4))
    else:
        screwed_box.plate(0.33, at=CASE + Vector((-0.04, -0.085, -0.2)), turn=(-18, 0, 0))
    lights.spot(front + Vector((0.9, -1.4, 0.35)), front, 125, 62, 1, 0.15, attic.KEY)


ue_c_box.picture("scene/ue_c_box.jpg")
ue_c_box.overlay("scene/ue_c_box1.jpg", (122.5, 0, 206, 243.5), fade=5, lid=True)
ue_c_box.overlay("scene/ue_c_box2.jpg", (96, 60, 255.5, 164.5), fade=2, held=True)
ue_c_box.hotspots(plate=(180, 120, 80, 90), first_screw=(165, 21, 15, 15), last_screw=(300, 195, 15, 15))


@view(canvas=(50, 50), samples=48)
def loose_screw():
    slotted_screw.head(1)
    lights.studio(Camera((0, -9, 0), (0, 0, 0), ortho=2.45))


SHADOW = finishes.contact_shadow(0.035)
loose_screw.picture("scene/plus_screw.png", finish=SHADOW)
loose_screw.picture("scene/plus_screw2.png", size=(15, 15), finish=SHADOW)
