"""A picture and a thumbnail for each hint: where to look, ringed, and the item to take there.

No picture shows a lock set to its answer.
"""

import json
from dataclasses import dataclass

import cairo
import glyphs
from canvas import BRASS, INK, PIXELS_PER_UNIT, SLATE, TEAL, Canvas, faded, radial
from controls import face
from game import ROOT, SCREEN, resource, view
from marks import lay, ring

PICTURE, THUMBNAIL = (228, 133), (70, 70)


@dataclass
class Place:
    """A spot (x, y, radius) in a scene, seen with those flags set and after those touches."""

    scene: str
    spot: tuple
    flags: dict
    touches: tuple

    def draw(self, c, reach):
        x, y, radius = self.spot
        scale = max(c.height / (2 * radius * reach), c.width / SCREEN[0], c.height / SCREEN[1])
        left = min(max(c.width / 2 - x * scale, c.width - SCREEN[0] * scale), 0)
        top = min(max(c.height / 2 - y * scale, c.height - SCREEN[1] * scale), 0)
        image = view(self.scene, self.flags, [f"touch {name}" for name in self.touches])
        lay(c, image, left, top, SCREEN[0] * scale, SCREEN[1] * scale)

        spot = left + x * scale, top + y * scale, radius * scale
        c.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        c.inset(0).circle(*spot).filled(faded(INK, 0.3))
        ring(c, *spot)


@dataclass
class Thing:
    """An item to examine, by the name of its picture, with parts of its close-up laid over it: a picture's
    name and where it goes, in content units from the first one's top left corner."""

    picture: str
    parts: tuple = ()

    def draw(self, c, _reach):
        c.inset(0).filled(radial(c.width / 2, c.height / 2, c.width * 0.7, TEAL, INK))
        image = resource(f"img/item/item_{self.picture}.png")
        for name, (x, y) in self.parts:
            image.alpha_composite(
                resource(f"img/item/item_{name}.png"), (x * PIXELS_PER_UNIT, y * PIXELS_PER_UNIT)
            )
        image = image.crop(image.getchannel("A").point(lambda a: a > 32).getbbox())
        scale = 0.8 * min(c.width / image.width, c.height / image.height)
        width, height = image.width * scale, image.height * scale
        lay(c, image, (c.width - width) / 2, (c.height - height) / 2, width, height)


def at(scene, spot, *touches, **flags):
    return Place(scene, spot, flags, touches)


# Each hint shows its place as it stands when the hint is offered: what has been taken by then is gone and
# what has been used is in place, above all what lies in plain view where the player has already been. What
# may or may not have been done by then, in whichever order the player chose, is left as it was at the start,
# and so are the lamps.

# The states that several hints share.
POWERED = dict(husebox_on=1, item_scope_himo=1)  # the binoculars come first
FUSE_TAKEN = dict(item_huse2=1)  # it lies in front of the wooden box
SHUTTER_RAISED = dict(main_c_crank_handle=2, item_coin=1)
PICTURE_BOX = dict(picture_bolt1=1, picture_bolt2=1, item_crank_handle=1)
BARE_NICHE = dict(item_book=1, item_coin=1, item_iron_plate=1, **{f"rokkaku_{n}": 1 for n in range(1, 5)})

# The places that several hints lead to.
FUSE_BOX = at("main_c", (382, 132, 40))
OPEN_FUSE_BOX = (245, 160, 80)
PLAQUE = at("main_a_ue", (240, 90, 44))
UPPER_HOLE = (196, 207, 36)
HOIST_LEVER = (395, 130, 75)
# The book with its lock open, and its strap still done up.
UNLOCKED_BOOK = Thing("book10", (("book3", (117, 50)),))

# Each hint's subject, and the icon of the item that goes with it.
HINTS = {
    "item_key1": (at("main_d_desk", (345, 185, 60)), None),
    "husebox_key": (FUSE_BOX, "key1"),
    "item_battery": (at("main_c_husebox", OPEN_FUSE_BOX, "door", husebox_key=1), None),
    "item_scope_himo": (at("ev_sita", (420, 110, 62)), None),
    "main_a_ue_wall": (PLAQUE, "scope_himo"),
    "main_b_left_key": (at("main_b_left", (265, 190, 50)), None),
    "rimokon_battery": (Thing("rimokon_back"), "battery"),
    "item_huse3": (at("_main", (333, 123, 36)), "rimokon"),
    "item_huse2": (at("main_a_woodbox", (152, 244, 36)), None),
    # The first fuse went in when the battery came out.
    "husebox_on": (
        at("main_c_husebox", OPEN_FUSE_BOX, "door", husebox_key=1, item_battery=1, huse_num=1),
        "huse",
    ),
    "ev_ue": (at("ev_sita", (122, 128, 45), **POWERED), None),
    "item_driver_saki": (at("ue_c", UPPER_HOLE, "open_door", elevator=1), None),
    "vise_mawasu": (at("main_b_vise", (322, 192, 48), item_newspaper=1), "driver_saki"),
    "light_key": (at("main_a_light", (338, 200, 50)), "light_totte"),
    "item_memo": (at("main_d_hasigo_ue1", (125, 42, 40)), None),
    "door_drop_padlock": (at("main_a_door", (295, 232, 38)), "memo1"),
    "item_can": (at("ue_b", (201, 234, 30)), None),
    # The tube lies on the threshold in front of the snow.
    "sita_ice": (at("main_a_door_sita", (262, 90, 62), item_tube3=1), "can_hotwater"),
    "item_driver": (Thing("driver_e"), "driver_saki"),
    "item_hari": (at("ue_a_wallbox", (283, 58, 40)), None),
    "item_himo": (at("main_b_left", (290, 80, 58)), "scope_himo"),
    "item_handle": (at("main_c", (100, 238, 46), husebox_on=1), "himo_hari"),
    "main_d_desk_totte": (at("main_d_desk", (346, 217, 40)), "handle"),
    "item_newspaper": (at("main_b", (292, 156, 30)), None),
    "main_d_stove": (at("main_d", (356, 205, 55), husebox_on=1, main_d_desk_totte=1), "match"),
    "ue_c_box": (at("ue_b", (319, 120, 52), item_can=1), "driver"),
    "item_tubebox": (at("ue_a", (195, 230, 55)), "rimokon"),
    # The vice has been turned before the bar fell, and its tip taken back for the screwdriver.
    "main_c_ev_wall": (at("main_c", (240, 150, 95), elevator=1, husebox_on=1, vise_mawasu=1), None),
    "item_key2": (at("main_c_ev", (260, 235, 48), "open_door", elevator=1), "match"),
    "main_a_woodbox_key_huta": (at("main_a_woodbox", (185, 192, 42), **FUSE_TAKEN), "key2"),
    "main_a_woodbox_key": (at("main_a_woodbox", (382, 165, 68), **FUSE_TAKEN), None),
    "item_ironbar": (at("main_a_door", (342, 236, 48), door_drop_padlock=2), "spanner"),
    "item_ironbar_sasu": (at("ue_c", UPPER_HOLE, "open_door", elevator=1, item_driver_saki=1), "ironbar"),
    "item_key3": (at("ev_naka", (282, 130, 48), **POWERED), "coin"),
    "item_kusya_memo": (at("ue_b", (220, 235, 58), item_can=1), "key3"),
    # The book lies beside the coin.
    "item_tube1": (at("main_c_ev_wall", (433, 78, 34), item_book=1, **SHUTTER_RAISED), None),
    "item_tube2": (Thing("kusya_memo"), None),
    "item_tube3": (at("main_a_door_sita", (213, 205, 44), sita_ice=2), None),
    "box_seikai": (at("main_b_left", (297, 112, 40)), "three_memo"),
    "item_brush1": (at("main_c_picture", (197, 171, 34), "picture", **PICTURE_BOX), "brush"),
    "item_box2": (
        at("main_c_picture", (294, 120, 42), "picture", main_c_wallbox_plate_dirty=1, **PICTURE_BOX),
        "rimokon",
    ),
    # The strips behind the lock's open cover. They stand as at the start, since no picture shows a lock set
    # to its answer.
    "item_brush2": (
        at(
            "main_a_woodbox_key",
            (240, 130, 52),
            "cover",
            main_a_woodbox_key_huta=1,
            main_a_woodbox_key=1,
            item_spanner=1,
            **FUSE_TAKEN,
        ),
        "brush",
    ),
    "book_key": (Thing("book"), "last_paper"),
    "item_book": (at("main_c_ev_wall", (238, 188, 58), item_tube1=1, **SHUTTER_RAISED), None),
    "item_key4": (UNLOCKED_BOOK, None),
    "main_a_door_key": (at("main_a_door", (316, 150, 46), door_drop_padlock=2, item_ironbar=1), "key4"),
    "item_nankinjou": (
        at("_main", (270, 246, 34), main_a_door_key=1, door_drop_padlock=2, item_ironbar=1),
        None,
    ),
    "item_nankin": (Thing("nankinjou"), None),
    "item_iron_plate": (at("main_c_ev_wall_sita", (380, 192, 46), item_book=1, item_coin=1), "nankin"),
    "item_page1": (Thing("iron_plate"), None),
    "book_page1": (Thing("book5"), "page1"),
    # The coin has turned the panel's screws.
    "ue_c_wall_iketa": (at("ev_naka", (240, 150, 95), ev_naka_screw1=1, ev_naka_screw2=1, **POWERED), "book"),
    "ue_c_wall_chain": (at("ue_c_wall_iketa", HOIST_LEVER), None),
    "nankinjou_tukeru": (at("main_c_ev_wall_sita", (240, 80, 60), ue_c_lever=1, **BARE_NICHE), "nankinjou"),
    "wallbox_to_nikai": (at("ue_c_wall_iketa", HOIST_LEVER, ue_c_lever=1, nankinjou_tukeru=1), None),
    "item_page2": (at("ue_c_wall_iketa", (197, 200, 44), nankinjou_tukeru=1), "rimokon"),
    "last_box": (Thing("book7"), "page2"),
    "picture_bolt": (at("main_c_picture", (127, 133, 42)), "spanner"),
    # The tube by the socket is taken on the first look at the shaft.
    "main_c_crank_handle": (at("main_c_ev_wall", (412, 125, 48), item_tube1=1), "crank_handle"),
    "item_coin": (at("main_c_ev_wall_sita", (83, 120, 34)), None),
}


def card(size, subject, icon, reach, badge):
    """`reach` is how much is shown around the ring, in ring diameters; `badge` is the icon's radius."""
    c = Canvas(*size)
    subject.draw(c, reach)
    if icon:
        x, y = c.width - badge - 3, c.height - badge - 3
        c.circle(x, y, badge).filled(radial(x, y, badge, TEAL, SLATE), keep=True)
        c.stroked(BRASS, 1)
        side = badge * 1.6
        lay(c, resource(f"img/item/mini/item_mini_{icon}.png"), x - side / 2, y - side / 2, side, side)
    c.inset(0).stroked(BRASS, 2)
    return c


def locked(pressed):
    c = Canvas(*THUMBNAIL)
    paint = face(c.inset(1, 3), pressed, 0, c.height)
    with c.centred(1.7):
        glyphs.question(c, paint)
    return c


def pictures():
    texts = json.loads((ROOT / "assets/text/en.json").read_text())
    assert {f"reward_hint_{name}" for name in HINTS} == {key for key in texts if "reward_hint_" in key}
    yield "img/hint/_q_sumnail.png", locked(False)
    yield "img/hint/_q_sumnail_over.png", locked(True)
    for name, (subject, icon) in HINTS.items():
        yield f"img/hint/{name}_content.jpg", card(PICTURE, subject, icon, reach=2.6, badge=21)
        yield f"img/hint/{name}_sumnail.jpg", card(THUMBNAIL, subject, icon, reach=1.25, badge=11)
