"""The upper landing: its door from the attic and from the cabin, and the hole that takes the iron bar."""

import math

from mathutils import Vector

from kit import lights, materials as m, shapes as s, stage
from kit.camera import Camera
from kit.view import view
from props import items
from sets import attic, attic_a, elevator, hoist, main_room, shaft
from views.elevator import passing

OPEN_ANGLE = 97
STUCK_ROOF = 0.0


def _landing(opened, bar, tip, daylight):
    attic.room("C", openings={"C": [elevator.OPENING]}, daylight=daylight)
    elevator.landing(OPEN_ANGLE * opened)
    s.group(shaft.stop_block(), bar and shaft.stop_bar(), tip and shaft.lost_tip())


def _shaft(lowered, box):
    shaft.head((-2.1, 3.1), lowered)
    load = hoist.hoisted_box() if box else hoist.chain(-1.0 if lowered else hoist.BARE_END)
    s.place(load, shaft.HOIST)
    lights.area((-0.4, 0.5, 2.6), (0.1, elevator.SHAFT_BACK, 0.4), 36, 0.5, (0.8, 0.88, 1.0))


@view
def ue_c(opened=False, cabin=False, stuck=False, bar=False, tip=False, lowered=False, box=False):
    Camera((0, -2.37, 1.5), (0, 0, 1.5), lens=21, centre=(240.5, 77))
    _landing(opened, bar or stuck, False, 0.8)
    if tip:
        # End on, as it lies in the close-up, it would not be seen from here.
        items.item(8, shaft.STOP_HOLE + Vector((0.025, -0.03, -0.04)), (0, 32, -24), 0.17)
        lights.spot(shaft.STOP_HOLE + Vector((0.3, -0.5, 0.9)), shaft.STOP_HOLE, 26, 9, 1, 0.1)
    if cabin:
        elevator.parked_cabin()
    else:
        _shaft(lowered, box)
    if stuck:
        shaft.cabin_roof(STUCK_ROOF)


OPEN, CABIN = dict(opened=True), dict(opened=True, cabin=True)
ue_c.picture("scene/ue_c.jpg")
ue_c.overlay("scene/ue_c3.jpg", (167.5, 0, 146.5, 121.5), fade=3, cabin=True)
ue_c.overlay("scene/ue_c1.jpg", (148, 0, 332, 320), fade=3, **OPEN)
ue_c.overlay("scene/ue_c2.jpg", (155.5, 0, 324.5, 320), fade=3, **CABIN)
ue_c.overlay("scene/ue_c6.png", (150.5, 139, 174.5, 128), OPEN, stuck=True)
ue_c.overlay("scene/ue_c5.jpg", (183.5, 197.5, 26, 25), CABIN, tip=True)
ue_c.overlay("scene/ue_c4.jpg", (176, 180, 41.5, 52), CABIN, bar=True)
ue_c.overlay("scene/ue_c7.jpg", (235.5, 63, 41, 54.5), OPEN, fade=1, lowered=True)
ue_c.overlay("scene/ue_c8.jpg", (235, 64.5, 41.5, 53), fade=1, lowered=True)
ue_c.overlay("scene/ue_c9.jpg", (201.5, 60.5, 81.5, 65), OPEN, box=True)
ue_c.overlay("scene/ue_c10.jpg", (198, 56.5, 84, 70.5), box=True)
ue_c.hotspots(cabin=(170, 10, 120, 170), hole=(160, 170, 70, 70), close=(290, 0, 100, 320))


@view
def ue_c_hole(bar=False, tip=False):
    hole = shaft.STOP_HOLE
    Camera(hole + Vector((0.3, -0.52, 0.46)), hole, lens=36, centre=(262, 99))
    _landing(True, bar, tip, 0.5)
    elevator.parked_cabin()
    lights.spot(hole + Vector((0.15, -0.9, 0.55)), hole, 26, 50, 1, 0.08, (0.85, 0.9, 1.0))
    lights.area(hole + Vector((0.12, -0.2, 0.6)), hole, 3.5, 0.3, lights.SOFT)


ue_c_hole.picture("scene/ue_c_hole.jpg")
ue_c_hole.overlay("scene/ue_c_hole1.jpg", (241.5, 67.5, 60.5, 76), fade=5, tip=True)
ue_c_hole.overlay("scene/ue_c_hole2.jpg", (172.5, 73, 116.5, 139.5), bar=True)
ue_c_hole.hotspots(put_in=(210, 60, 100, 100), take_back=(180, 60, 130, 150))


# From the cabin the block stands past the landing door, which hides it while it is shut.
BEYOND_THE_DOOR = shaft.STOP_HOLE + Vector((0, -0.37, 0))
BAR_SLOPE, BAR_SWING = 30, 35  # degrees down and towards the middle of the doorway


def _shade():
    """From the cabin the block keeps to the shade of the landing's corner: it is reached from the landing.

    An unseen screen stands between it and the far lamp of the passing landings, which shines from there. The
    shut door hides the block, and would only take the screen's shadow.
    """
    x, y, z = BEYOND_THE_DOOR
    towards_the_light = Vector((-8, -23, 18)).normalized()
    at = Vector((-x, -main_room.WIDTH - y, z)) + towards_the_light * 0.32
    screen = s.box((0.46, 0.3, 0.5), m.plain("#000000"), at=at)
    for member in stage.family(screen):
        member.visible_camera = member.visible_glossy = member.visible_diffuse = False


def _stop_from_the_cabin(bar):
    """The block in the corner where the landing has it, with the iron bar run through its hole.

    Seen end on, the bar would hide in the hole: its end towards the cabin rests aslant on the hole's lip.
    """
    slope, swing = math.radians(BAR_SLOPE), math.radians(BAR_SWING)
    along = Vector((math.cos(slope) * math.sin(swing), math.cos(slope) * math.cos(swing), -math.sin(slope)))
    # The mouth of the hole on the cabin's side, low in its sleeve; the bar's middle lies just past it.
    lip = shaft.STOP_HOLE + Vector((0, 0.092, -0.024))
    stop = s.group(
        shaft.stop_block(),
        bar and items.item(27, lip + along * 0.03, (80, BAR_SLOPE, 90 - BAR_SWING)),
        at=BEYOND_THE_DOOR - shaft.STOP_HOLE,
    )
    s.group(stop, at=(0, -main_room.WIDTH, 0), turn=(0, 0, 180))


@view(canvas=passing.CANVAS)
def ev_ue(opened=False, outside=True, bar=False):
    attic.room("A", openings={"C": [elevator.OPENING]})
    # Standing to the left brings the attic's window into the doorway.
    passing.landing(-main_room.WIDTH, passing.OPEN_ANGLE * opened, aside=-0.7)
    _stop_from_the_cabin(bar)
    if opened:
        _shade()
    s.group(attic_a.furniture(), attic_a.beyond_the_window() if outside else attic_a.window_hole())


ev_ue.picture("scene/ev_ue3.jpg")
ev_ue.picture("scene/ev_ue4.jpg", opened=True)
ev_ue.picture("scene/ev_ue4.png", opened=True, outside=False)
ev_ue.overlay("scene/ev_ue5.jpg", (186, 233, 36, 40), dict(opened=True, outside=False), fade=2, bar=True)
ev_ue.cutout("scene/ev_ue.png", None, "surround", "landing door", outside=False)
