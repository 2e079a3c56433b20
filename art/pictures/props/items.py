"""The 44 things that the player can carry, by item number: one model for rooms, close-up and icon.

Models are life-size and face -Y; for other states (an open padlock, the hex key alone) see their own modules.
"""

from functools import partial

from mathutils import Vector

from kit import shapes as s
from kit import stage
from props import book, household, keys, papers, puzzles, tools

MODELS = {
    1: keys.key,
    2: tools.light_handle,
    3: household.can,
    4: papers.newspaper,
    5: household.matches,
    6: keys.iron_key,
    7: household.binoculars_on_string,
    8: tools.driver_tip,
    9: tools.string,
    10: household.binoculars,
    11: tools.spanner,
    12: partial(tools.tube, 1),
    13: partial(tools.tube, 2),
    14: partial(tools.tube, 3),
    15: tools.hook,
    16: tools.drawer_handle,
    17: household.battery,
    18: tools.string_with_hook,
    19: papers.memo,
    20: puzzles.remote,
    21: papers.third_sheet,
    22: household.fuse,
    23: household.fuse,
    24: household.fuse,
    25: tools.driver_handle,
    26: tools.driver,
    27: tools.iron_bar,
    28: puzzles.tube_box,
    29: papers.crumpled_paper,
    30: book.book,
    31: partial(household.can, "snow"),
    32: partial(household.can, "water"),
    33: keys.padlock,
    34: tools.brush,
    35: keys.hex_key,
    36: keys.brass_key,
    37: papers.folded_note,
    38: tools.crank,
    39: keys.small_key,
    40: papers.iron_plate,
    41: papers.page,
    42: keys.padlock_body,
    43: household.coin,
    44: partial(papers.page, morning=True),
}


def bounds(thing):
    """The lowest and the highest corner of everything in a group, in the world."""
    axes = list(zip(*stage.vertices(thing)))
    return [Vector(map(pick, axes)) for pick in (min, max)]


def item(number, at=s.ORIGIN, turn=s.ORIGIN, size=None, resting=False, **state):
    """An item centred on `at`, or with resting=True standing on it. turn=shapes.FLAT lays most of them down.

    `size` scales its longest side to so many metres; `state` goes to the model.
    """
    model = MODELS[number](**state)
    if size:
        low, high = bounds(model)
        s.place(model, scale=size / max(high - low))
    low, high = bounds(s.place(model, turn=turn))
    middle = (low + high) / 2
    s.move(model, (-middle.x, -middle.y, -(low.z if resting else middle.z)))
    return s.group(model, at=at)
