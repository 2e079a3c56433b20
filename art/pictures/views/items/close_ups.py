"""The large picture of every item that has no puzzle in it, and of those that have, as they are picked up."""

from functools import partial

from kit import shapes as s
from kit.view import view
from props import household, papers
from props.items import MODELS
from sets import showcase

# On the screen: clear of the comment above and of the item's name below.
ROOM = (125, 32, 230, 143)
SMALL = (160, 48, 160, 118)
WIDE = (105, 22, 270, 156)
TALL = (125, 14, 230, 165)
# Paper has no highlights to carry it, so it takes more light.
PAPER = 1.45
SLUNG = ((-0.07, 0, 0.07), (0, 0, 0.11), (0.12, 0, 0.07), (0.2, 0, -0.02), (0.16, 0, -0.07), (0.1, 0, -0.03))


def _close_up(stem, model, size, y, turn, room=ROOM, strength=1.0):
    """`model` is an item's number or a function; the picture is `size` large and centred at height `y`."""

    def build():
        thing = s.group(MODELS.get(model, model)(), turn=turn)
        showcase.show(thing, showcase.Frame(size, (240, y))(*room), strength)

    build.__name__ = f"item_{stem}"
    made = view(build, canvas=size, samples=32)
    made.picture(f"item/item_{stem}.png")
    return made


def _turned(model, turn):
    return lambda: s.group(MODELS[model](), turn=turn)


USUAL, LARGE, LARGEST = (300, 200), (330, 220), (360, 240)
CLOSE_UPS = [
    _close_up("key1", 1, USUAL, 100, (-14, 16, -16), SMALL),
    _close_up("key2", 39, USUAL, 100, (-14, 12, -14), (145, 45, 190, 120)),
    _close_up("key3", 6, LARGE, 100, (-14, 16, -16)),
    _close_up("key4", 36, LARGEST, 95, (-14, 16, -16)),
    _close_up("light_totte", 2, USUAL, 110, (0, 14, -24), SMALL),
    _close_up("can", 3, LARGE, 105, (20, 0, 0)),
    _close_up("can1", 3, LARGE, 107, (72, 0, 12), strength=1.4),
    _close_up("can_snow", 31, USUAL, 100, (20, 0, 0), TALL),
    _close_up("can_hotwater", 32, USUAL, 100, (28, 0, 0), (125, 48, 230, 130)),
    _close_up("newspaper", 4, (200, 200), 110, (-18, -6, 10), (144, 32, 192, 143), PAPER),
    _close_up("match", 5, LARGE, 115, (-24, -8, -18), SMALL),
    _close_up("match1", partial(household.matches, True), LARGE, 115, (-24, -8, -18), (160, 36, 228, 130)),
    _close_up("scope", 10, LARGE, 100, (-32, 8, 10)),
    _close_up(
        "scope_himo",
        partial(household.binoculars_on_string, SLUNG),
        LARGE,
        105,
        (-24, 0, 0),
        (125, 32, 255, 143),
    ),
    _close_up("driver_saki", 8, LARGE, 100, (-20, -22, 14)),
    _close_up("driver_e", 25, USUAL, 100, (0, -16, -32), (140, 40, 200, 130)),
    _close_up("driver", 26, USUAL, 100, (-20, -22, -10), WIDE),
    _close_up("himo", 9, USUAL, 100, (-20, 0, 0)),
    _close_up("hari", 15, (200, 200), 110, (0, 18, -12)),
    _close_up("himo_hari", 18, USUAL, 100, (-14, 0, 0)),
    _close_up("spanner", 11, (270, 180), 110, (-18, -22, 10)),
    _close_up("tube1", 12, USUAL, 100, (18, 0, -42), SMALL),
    _close_up("tube2", 13, USUAL, 100, (18, 0, -42), SMALL),
    _close_up("tube3", 14, USUAL, 100, (18, 0, -42), SMALL),
    _close_up("handle", 16, USUAL, 110, (52, -10, -10)),
    _close_up("battery", 17, USUAL, 110, (0, -18, -24), SMALL),
    _close_up("huse", 22, USUAL, 110, (0, -18, -22), (145, 45, 190, 120)),
    _close_up("memo1", 19, (270, 180), 100, (-3, -1, 0), (108, 13, 264, 167), PAPER),
    _close_up("three_memo", 21, USUAL, 100, (-4, 2, 0), TALL, PAPER),
    _close_up("kusya_memo", 29, USUAL, 110, (0, 0, 0), SMALL, PAPER),
    _close_up("kusya_memo1", papers.uncrumpled_paper, LARGE, 115, (-22, -8, 0), TALL, PAPER),
    _close_up("last_paper", 37, USUAL, 95, (-20, -7, 8), SMALL, PAPER),
    _close_up("last_paper1", papers.unfolded_note, LARGEST, 95, (-3, 1, 0), (105, 10, 270, 170), PAPER),
    _close_up("ironbar", 27, LARGE, 110, (-28, -20, 14), WIDE),
    _close_up("nankinjou", _turned(33, (0, 90, 0)), LARGE, 110, (-14, 0, -12), (140, 45, 215, 130)),
    _close_up("jou", _turned(42, (0, 90, 0)), LARGE, 110, (-10, 0, -32), SMALL),
    _close_up("nankin", _turned(35, (0, 90, 0)), LARGEST, 110, (-14, 0, 8), SMALL),
    _close_up("nankin1", _turned(35, (0, 90, 0)), LARGEST, 110, (0, 8, 68), SMALL),
    _close_up("brush", 34, USUAL, 100, (24, -10, 16)),
    _close_up("crank_handle", 38, USUAL, 90, (24, -8, 26)),
    _close_up("iron_plate", 40, LARGEST, 100, (-8, 0, -12), TALL),
    _close_up("iron_plate2", _turned(40, (0, 0, 180)), LARGEST, 100, (-8, 0, 12), TALL),
    _close_up("coin", 43, (180, 180), 110, (-8, 0, 16), SMALL),
    _close_up("page1", 41, USUAL, 100, (-6, -2, 0), WIDE, PAPER),
    _close_up("page2", 44, LARGE, 90, (-6, 5, 0), (105, 14, 270, 160), PAPER),
    _close_up("rimokon0", 20, (340, 220), 100, (-26, -6, -14)),
    _close_up("tubebox6", 28, USUAL, 100, (-38, 0, -16)),
    _close_up("book", 30, USUAL, 100, (-6, 4, -26), TALL, 0.85),
]


@view(canvas=(200, 200), samples=32)
def fireplace_key():
    showcase.show(s.group(MODELS[1](), turn=(-14, 40, -10)), (25, 25, 150, 150))


fireplace_key.picture("item/1_b.png")
