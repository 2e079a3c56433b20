"""Steel doors and boxes, the fuse box, the stove, the hatch and the tools."""

from catalogue import HEAVY, SMALL, SOLID, effect
from dsp import curve, mix, shaped, steady, tone
from models import BAKELITE, CABINET, CAST_IRON, DRAWER, DYING, FLOOR, HELD, IRON_BAR, KEY, LATCH, LOCK
from models import PLATE, SPRING, STEEL_BOX, STEEL_DOOR, TIN
from models import bounce, creak, grains, knocks, latch, ratchet, scrape, strike


def swings_open(body, seconds, slips):
    """A catch lets go, the hinge sings and the leaf meets its stop."""
    return mix(
        (0, 0.8, latch(LOCK, 0.05)),
        (0.05, 0.55, strike(body, 3000)),
        (0.09, 0.3, creak(body, seconds, slips)),
        (0.09 + seconds, 0.3, strike(body, 1500)),
    )


def swings_shut(body, hardness):
    return mix((0, 1, bounce(body, 0.035, 2, hardness)), (0.005, 0.45, latch(LOCK, 0.05)))


def rattles(body):
    """A locked leaf, pulled against its bolt."""
    hits = ((0, 1), (0.055, 0.4), (0.13, 0.75), (0.17, 0.2))
    return mix((0, 0.7, knocks(body, *hits, hardness=2400)), (0, 0.6, knocks(LOCK, *hits)))


@effect(HEAVY)
def steeldoor_close():
    return swings_shut(STEEL_DOOR, 2200)


@effect(SOLID)
def metaldoor_open_sound():
    return swings_open(CABINET, 0.45, (260, 560, 640, 420))


@effect(SOLID)
def metaldoor_tyotto_sound():
    return rattles(CABINET)


@effect(SOLID)
def metal_tyotto_sound():
    return rattles(STEEL_DOOR)


@effect(SOLID)
def metalbox_open():
    """A tin lid; also the fuse box's lever, which takes 0.3 s."""
    return swings_open(TIN, 0.2, (380, 700, 620))


@effect(SOLID)
def metalbox_close():
    return swings_shut(TIN, 4500)


@effect(SOLID)
def husebox_open_sound():
    return swings_open(STEEL_BOX, 0.34, (700, 980, 820))


@effect(SOLID)
def husebox_close_sound():
    return swings_shut(STEEL_BOX, 4000)


@effect(SMALL)
def husebox_tyotto_sound():
    return rattles(STEEL_BOX)


@effect(HEAVY)
def husebox_light_sound():
    """The contacts close, spark, and the house begins to hum."""
    hum = steady(tone(curve(1.7, (100, 100)), (1, 0.6, 0.7, 0.3, 0.35, 0.15, 0.2, 0.1, 0.1)))
    return mix(
        (0, 1, swings_shut(STEEL_BOX, 2500)),
        (0.02, 0.5, grains(0.3, 220, 1500, 8000, DYING, size=0.003)),
        (0.05, 0.4, shaped(hum, (0, 1, 0.9, 0.7, 0.4, 0.15, 0))),
        (0.42, 0.2, latch(BAKELITE)),
    )


@effect(SMALL)
def huse_tukeru_sound():
    """A fuse or a battery is pressed between spring clips."""
    return mix(
        (0, 0.2, scrape(KEY, 0.08, 2000, 7000)), (0.07, 1, latch(BAKELITE, 0.025)), (0.095, 0.3, strike(KEY))
    )


@effect(SOLID)
def stove_open_sound():
    return swings_open(CAST_IRON, 0.55, (90, 330, 470, 400, 160))


@effect(SOLID)
def stove_close_sound():
    return mix((0, 0.2, creak(CAST_IRON, 0.14, (420, 250))), (0.13, 1, swings_shut(CAST_IRON, 3500)))


@effect(HEAVY)
def hasigo_open_sound1():
    """The ceiling hatch is heaved up and falls back on the attic floor."""
    return mix(
        (0, 0.5, strike(STEEL_DOOR, 1800)),
        (0.04, 0.35, creak(STEEL_DOOR, 0.62, (50, 170, 310, 240))),
        (0.68, 1, bounce(STEEL_DOOR, 0.11, 3, 1700)),
        (0.68, 0.7, strike(FLOOR, 900)),
    )


@effect(SOLID)
def ev_naka_sound():
    """The cabin's panel, both ways."""
    return mix((0, 0.3, scrape(STEEL_BOX, 0.12, 800, 5000)), (0.1, 1, bounce(STEEL_BOX, 0.05, 3, 3500)))


@effect(SOLID)
def ue_c_box_open_sound():
    """The unscrewed lid slides off and is put down."""
    return mix(
        (0, 0.5, strike(PLATE, 3000)),
        (0.02, 0.35, scrape(STEEL_BOX, 0.26, 600, 5000)),
        (0.36, 0.8, bounce(PLATE, 0.07, 4, 3500)),
        (0.36, 0.5, strike(FLOOR, 1200)),
    )


@effect(SMALL)
def c_box_plate_oku():
    """A light touch of metal: the plate in its box, the hook in the drain."""
    return bounce(PLATE, 0.06, 3, 6000)


@effect(SMALL)
def c_box_plate_toru():
    return mix((0, 0.4, scrape(PLATE, 0.16, 1200, 6000)), (0.15, 0.7, strike(STEEL_BOX, 1800)))


@effect(SOLID)
def ironbar_sasu_sound():
    return mix(
        (0, 0.5, strike(IRON_BAR, 4000)),
        (0.02, 0.4, scrape(IRON_BAR, 0.33, 400, 5000, (0.3, 1, 0.8, 0.6))),
        (0.35, 1, strike(IRON_BAR, 5000)),
        (0.35, 0.6, strike(FLOOR, 900)),
    )


@effect(SMALL)
def hinge_sound():
    """A screw backs out in three twists of the wrist, over one second."""
    twists = [(0.05 + 0.32 * i, 0.5 - 0.1 * i, creak(LOCK, 0.2, (520 + 90 * i, 900, 760))) for i in range(3)]
    return mix((0, 0.7, strike(LATCH)), *twists, (0.05, 0.12, scrape(KEY, 0.92, 2000, 7000, HELD, bumps=25)))


@effect(SOLID)
def supana_sound():
    """The spanner bites, the bolt cracks loose and spins out."""
    return mix(
        (0, 0.8, bounce(CAST_IRON, 0.04, 2)),
        (0.1, 0.45, creak(CAST_IRON, 0.24, (40, 130, 380))),
        (0.36, 0.3, ratchet(LATCH, 0.22, 26)),
        (0.62, 0.5, bounce(KEY, 0.07, 3)),
    )


@effect(SMALL)
def driver_gattai_sound():
    """Two pieces slide together and lock."""
    return mix(
        (0, 0.25, scrape(LOCK, 0.1, 1500, 6500)), (0.08, 1, latch(LOCK, 0.03)), (0.11, 0.5, strike(DRAWER))
    )


@effect(SOLID)
def vise():
    """The vice's screw is wound through six frames of 0.35 s, its tommy bar sliding at each."""
    turns = [(0.1 + 0.35 * i, 0.4, creak(CAST_IRON, 0.3, (60, 170 + 35 * i, 110))) for i in range(6)]
    return mix(
        (0, 0.7, strike(CAST_IRON, 4000)),
        (0.05, 0.2, scrape(CAST_IRON, 2.1, 250, 2800, HELD)),
        (0.42, 0.3, ratchet(PLATE, 1.7, 1 / 0.35, 4000)),
        *turns,
    )


@effect(SMALL)
def hari_drop():
    """The freed handle slips from the jaws and bounces twice on the bench."""
    return mix(
        (0, 0.4, strike(SPRING)),
        (0.3, 1, bounce(KEY, 0.21, 6)),
        (0.3, 0.7, bounce(DRAWER, 0.21, 4, 3500)),
    )
