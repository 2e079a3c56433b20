"""The icons of the item bar. Long things lie aslant, and thin ones are stoutened, to be known at a glance."""

from functools import partial

from kit import shapes as s
from kit.view import view
from props import household, tools
from props.items import MODELS
from sets import showcase

CANVAS = (96, 96)
ICON = (48, 48)
SHORT_LOOP = ((-0.075, 0, 0.07), (-0.03, 0, 0.105), (0.03, 0, 0.105), (0.075, 0, 0.07))


def _icon(stem, model, turn, stout=1.0):
    """`model` is an item's number or a function; `stout` widens it across its length."""

    def build():
        thing = s.group(MODELS.get(model, model)(), turn=turn, scale=(1, stout, stout))
        showcase.show(thing, (4, 4, 88, 88), 1.35)

    build.__name__ = f"icon_{stem}"
    made = view(build, canvas=CANVAS)
    made.icon(f"item/mini/item_mini_{stem}.png", ICON)
    return made


def _stub(number):
    return partial(tools.tube, number, 0.075)


ASLANT, KEY, END_ON = (-14, -45, 0), (-10, 45, -8), (22, 0, -27)
ICONS = [
    _icon("key1", 1, KEY),
    _icon("key2", 39, KEY, 1.15),
    _icon("key3", 6, KEY, 1.15),
    _icon("key4", 36, KEY, 1.15),
    _icon("light_totte", 2, (0, 35, -18)),
    _icon("can", 3, (30, 0, 0)),
    _icon("can_snow", 31, (20, 0, 0)),
    _icon("can_hotwater", 32, (42, 0, 0)),
    _icon("newspaper", 4, (-10, -10, 0)),
    _icon("match", partial(household.matches, True), (-18, -30, -10)),
    _icon("scope", 10, (-25, 0, 0)),
    _icon("scope_himo", partial(household.binoculars_on_string, SHORT_LOOP), (-15, 0, 0)),
    _icon("driver_saki", 8, ASLANT, 1.7),
    _icon("driver_e", 25, (0, -42, -20), 1.1),
    _icon("driver", 26, ASLANT, 1.5),
    _icon("himo", 9, (0, 30, 0)),
    _icon("hari", 15, (0, 25, 0)),
    _icon("himo_hari", 18, (0, 35, 0), 1.2),
    _icon("spanner", 11, ASLANT, 1.3),
    _icon("tube1", _stub(1), END_ON),
    _icon("tube2", _stub(2), END_ON),
    _icon("tube3", _stub(3), END_ON),
    _icon("handle", 16, (65, -38, 0), 1.3),
    _icon("battery", 17, (0, -42, -15)),
    _icon("huse", 22, (0, -45, -10), 1.15),
    _icon("memo1", 19, (0, -14, 0)),
    _icon("three_memo", 21, (0, 7, 0)),
    _icon("kusya_memo", 29, (0, -20, 0)),
    _icon("last_paper", 37, (-10, -14, 0)),
    _icon("rimokon", 20, (-14, -22, 0)),
    _icon("ironbar", 27, ASLANT, 1.5),
    _icon("tubebox", 28, (-28, 0, -16)),
    _icon("book", 30, (4, 0, -20)),
    _icon("nankinjou", 33, (8, 12, -14)),
    _icon("jou", 42, (26, 0, -14)),
    _icon("nankin", 35, (-15, 28, 0)),
    _icon("brush", 34, (16, -34, 8), 1.35),
    _icon("crank_handle", 38, (50, -20, 10), 1.1),
    _icon("iron_plate", 40, (-8, 0, -14)),
    _icon("coin", 43, (-6, 0, 14)),
    _icon("page1", 41, (0, 0, 0)),
    _icon("page2", 44, (0, 24, 0)),
]
