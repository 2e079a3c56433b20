"""Drawers, the exit door, the wooden boxes and the hinged picture."""

from catalogue import HEAVY, SMALL, SOLID, effect
from dsp import mix
from models import DRAWER, DYING, FRAME, IRON_BAR, LATCH, LINK, LOCK, OAK_DOOR, WOODEN_BOX
from models import air, bounce, creak, jingle, knocks, latch, scrape, strike


@effect(SOLID)
def desk_open():
    return mix(
        (0, 0.4, strike(DRAWER, 2000)),
        (0.01, 0.55, scrape(DRAWER, 0.4, 150, 2200, (0.2, 1, 0.8, 0.9, 0.3))),
        (0.39, 0.8, bounce(DRAWER, 0.04, 2, 2200)),
    )


@effect(SOLID)
def desk_close():
    return mix(
        (0, 0.35, scrape(DRAWER, 0.25, 150, 2400, (0.2, 0.7, 1, 0.8))),
        (0.24, 1, bounce(DRAWER, 0.03, 2, 3000)),
        (0.24, 0.5, strike(OAK_DOOR, 700)),
    )


@effect(SMALL)
def desk_tyotto():
    """A locked wooden lid lifts a hair and drops."""
    return mix((0, 1, knocks(DRAWER, (0, 1), (0.08, 0.6), (0.13, 0.25))), (0.005, 0.25, latch(LOCK, 0.07)))


@effect(SOLID)
def wooddoor_tyotto_sound():
    """The exit door opens as far as its chain lets it."""
    return mix(
        (0, 0.7, latch(LOCK, 0.05)),
        (0.07, 0.45, creak(OAK_DOOR, 0.26, (60, 140, 180))),
        (0.3, 1, strike(OAK_DOOR, 1400)),
        (0.15, 0.14, air(1.0, (350, 650, 400))),
    )


@effect(SMALL)
def wooddoor_tyotto2_sound():
    """The door's chain, as it draws tight or falls slack."""
    return jingle(LINK, 0.55, 55, (0.4, 0.6, 1, 0.4, 0.1))


@effect(HEAVY)
def wooddoor_close_sound():
    return mix((0, 0.15, air(0.1, (300, 200))), (0.08, 1, strike(OAK_DOOR, 1500)), (0.07, 0.4, latch(LOCK)))


@effect(HEAVY)
def wooddoor_open_sound():
    """The door swings wide and lets the wind in."""
    return mix(
        (0, 0.9, latch(LOCK, 0.06)),
        (0.06, 0.6, strike(OAK_DOOR, 1100)),
        (0.12, 0.7, creak(OAK_DOOR, 0.95, (35, 90, 260, 330, 210, 60))),
        (0.25, 0.45, air(2.2, (250, 700, 520, 300), (0, 1, 0.7, 0.3, 0), 1.1)),
    )


@effect(HEAVY)
def drop_sound():
    """The door's bar grinds round its pivot through three frames and lands in the last."""
    return mix(
        (0, 0.35, strike(IRON_BAR, 3000)),
        (0.03, 0.2, scrape(OAK_DOOR, 1.35, 200, 2600, (0.3, 0.7, 0.5, 0.9, 1, 0.5))),
        (0.3, 0.2, creak(IRON_BAR, 1.05, (45, 110, 240))),
        (1.4, 1, bounce(OAK_DOOR, 0.14, 3, 1800)),
        (1.4, 0.45, bounce(IRON_BAR, 0.14, 3, 4000)),
    )


@effect(SMALL)
def drop_tyotto():
    """The bar knocks in its brackets."""
    hits = ((0, 1), (0.09, 0.55))
    return mix((0, 1, knocks(FRAME, *hits)), (0, 0.3, knocks(IRON_BAR, *hits)), (0.02, 0.3, latch(LOCK)))


@effect(SOLID)
def woodbox_open_sound():
    return mix(
        (0, 0.6, strike(WOODEN_BOX, 3000)),
        (0.04, 0.45, creak(WOODEN_BOX, 0.42, (70, 190, 280, 150))),
        (0.46, 0.6, bounce(DRAWER, 0.06, 2, 1800)),
    )


@effect(SOLID)
def woodbox_close_sound():
    return mix(
        (0, 0.2, creak(WOODEN_BOX, 0.12, (240, 130))),
        (0.11, 1, bounce(WOODEN_BOX, 0.045, 3, 4000)),
        (0.11, 0.7, strike(DRAWER, 1200)),
    )


@effect(SOLID)
def box_open_sound():
    """The lid of the tube box, in the hand."""
    return mix(
        (0, 0.6, latch(LATCH)),
        (0.06, 0.4, scrape(WOODEN_BOX, 0.22, 500, 3500)),
        (0.27, 0.8, strike(WOODEN_BOX, 3000)),
    )


@effect(SOLID)
def picture_open_sound():
    return mix(
        (0, 0.6, strike(FRAME, 2200)),
        (0.03, 0.5, creak(FRAME, 0.6, (150, 420, 520, 380, 110))),
        (0.62, 0.35, strike(FRAME, 1200)),
    )


@effect(SOLID)
def picture_close_sound():
    """Wood against wood; also the barred exit door when it is pulled."""
    return mix(
        (0, 1, bounce(FRAME, 0.07, 3, 2600)),
        (0, 0.6, strike(OAK_DOOR, 900)),
        (0.01, 0.08, jingle(LATCH, 0.15, 30, DYING)),
    )
