"""The chain hoist, the box that it brings up, and the plate on that box."""

from mathutils import Vector
from PIL import Image, ImageFilter

from kit import lights, shapes as s
from kit.camera import Camera
from kit.view import view
from props import ringed_box
from sets import hoist, shaft

# The chain's picture is far taller than the screen. This is the part of it that shows when it is raised.
CHAIN_FOOT = (141, 0, 198, 269.48)
CHAIN_LENGTH = 1378.96
TALLEST_PICTURE = 4096
FOCAL, DISTANCE = 640, 2.46
TWO_LINKS = 2 * hoist.PITCH * FOCAL / (DISTANCE + hoist.CHAIN_Y)  # on the screen
SHADOW_OFFSET, SHADOW_BLUR, SHADOW_DEPTH = (8, 7), 3, 0.5


def _lengthened(foot):
    """Repeats the topmost two links up to the chain's full length, and lays a shadow behind it all."""
    scale = foot.width / CHAIN_FOOT[2]
    whole = Image.new("RGBA", (foot.width, round(CHAIN_LENGTH * scale)))
    links, top = foot.crop((0, 0, foot.width, round(TWO_LINKS * scale))), whole.height - foot.height
    whole.paste(foot, (0, top))
    for y in range(top - links.height, -links.height, -links.height):
        whole.paste(links, (0, y))
    shade = whole.getchannel("A").filter(ImageFilter.GaussianBlur(SHADOW_BLUR * scale))
    shadow = Image.new("RGBA", whole.size)
    shadow.paste((0, 0, 0, int(255 * SHADOW_DEPTH)), [round(side * scale) for side in SHADOW_OFFSET], shade)
    whole = Image.alpha_composite(shadow, whole)
    return whole.resize((whole.width, min(whole.height, TALLEST_PICTURE)), Image.LANCZOS)


def _set(lowered=False, winch=True):
    shaft.head((0.5, 2.2), lowered, winch)
    lights.area(shaft.HOIST + Vector((-0.65, -1.5, 0.55)), shaft.HOIST, 25, 0.6, (0.8, 0.88, 1.0))
    lights.area(shaft.HOIST + Vector((0.6, -1.4, -0.3)), shaft.HOIST, 7, 0.6, (1, 0.76, 0.52))
    lights.sky((0.5, 0.55, 0.62), (0.1, 0.09, 0.08), 0.25)


@view
def ue_c_wall_iketa(lowered=False, load=None, winch=True, **box):
    eye = shaft.HOIST + Vector((0, 0, 0.154))
    Camera(eye - Vector((0, DISTANCE, 0)), eye, lens=FOCAL * 36 / 480, centre=(240, 110))
    _set(lowered, winch)
    if load:
        s.place(hoist.hoisted_box(**box) if load == "box" else hoist.chain(hoist.BARE_END), shaft.HOIST)


BOX, hoist_wall = dict(load="box", winch=False), ue_c_wall_iketa
hoist_wall.picture("scene/ue_c_wall_iketa.jpg")
hoist_wall.picture("scene/ue_c_wall_iketa1.jpg", (172, 0, 146.5, 41.5))
hoist_wall.picture("scene/ue_c_wall_iketa2.jpg", (118, 246, 257, 74))
hoist_wall.overlay("scene/ue_c_wall_iketa3.jpg", (348.5, 35.5, 78, 237.5), lowered=True)
hoist_wall.cutout(
    "scene/ue_c_wall_iketa_chain1.png", CHAIN_FOOT, "load", load="chain", winch=False, finish=_lengthened
)
hoist_wall.cutout("scene/ue_c_wall_iketa_chain2.png", CHAIN_FOOT, "load", finish=_lengthened, **BOX)
hoist_wall.overlay("scene/ue_c_wall_iketa6.jpg", (175, 89, 123.64, 131.34), over=BOX, angle=4)
hoist_wall.cutout("scene/ue_c_wall_iketa2.png", (162.4, 84, 156.2, 173.14), "load", angle=86, **BOX)
hoist_wall.cutout(
    "scene/ue_c_wall_iketa12.png", (191.5, 172.6, 92.18, 30.14), "page", angle=86, page=True, **BOX
)
hoist_wall.overlay("scene/ue_c_wall_iketa5.jpg", (297.9, 142, 15.62, 18.7), over=BOX, pressed=True)
hoist_wall.overlay("scene/ue_c_wall_iketa4.jpg", (295.2, 110.6, 18.26, 29.48), over=BOX, lit=True)
hoist_wall.hotspots(lever=(355, 30, 90, 210), plate=(157, 165, 80, 70), switch=(270, 120, 70, 70))


@view
def ue_c_wall_iketa_plate():
    _set()
    s.place(hoist.hoisted_box(), shaft.HOIST)
    x, z = ringed_box.BUILD.plate
    plate = shaft.HOIST + hoist.RING_TOP + Vector(ringed_box.FRONT_MIDDLE) + Vector((x - 0.072, 0, z - 0.055))
    Camera(plate + Vector((0.02, -0.42, 0.04)), plate, lens=45, centre=(225, 140))
    lights.spot(plate + Vector((-0.3, -0.2, 0.3)), plate, 9, 50, 1, 0.04, lights.SOFT)


ue_c_wall_iketa_plate.picture("scene/ue_c_wall_iketa_plate.jpg")
