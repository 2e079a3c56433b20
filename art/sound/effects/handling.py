"""Paper, the book, string, the knife, the brush and other things in the hand."""

from catalogue import SMALL, SOFT, SOLID, effect
from dsp import mix
from models import BAKELITE, BOOK, CARD, DRAWER, DYING, KEY, LINK, PLATE, TIN, WOODEN_BOX
from models import air, bounce, creak, grains, jingle, knocks, paper, scrape, strike


def page_turn(seconds):
    """A leaf is lifted, swings over and settles."""
    return mix(
        (0, 0.6, paper(0.4 * seconds, 90, (0.4, 1, 0.3))),
        (0.2 * seconds, 0.5, air(0.7 * seconds, (900, 2600, 1300))),
        (0.8 * seconds, 0.8, paper(0.25 * seconds, 160, DYING)),
        (0.82 * seconds, 0.2, strike(BOOK, 900)),
    )


@effect(SMALL, "use/Page07.wav")
def page():
    return page_turn(0.5)


@effect(SMALL)
def paper_flip_sound():
    return page_turn(0.26)


@effect(SMALL)
def paper_open_sound():
    """A crumpled memo is pulled open and smoothed."""
    return mix((0, 1, paper(0.65, 260, (0.5, 1, 0.3, 0.9, 0.5, 0.1))), (0.55, 0.2, air(0.3, (2000, 3200))))


@effect(SMALL)
def last_paper_sound():
    """Two folds are undone."""
    return mix((0, 0.8, paper(0.22, 110, (0.3, 1, 0.1))), (0.27, 1, page_turn(0.32)))


@effect(SOLID)
def sinbunsi():
    """The newspaper is crushed and stuffed into the stove."""
    return mix(
        (0, 1, paper(0.95, 520, (0.4, 1, 0.4, 1, 0.5, 0.8, 0))),
        (0, 0.4, grains(0.8, 70, 250, 900, size=0.03)),
    )


@effect(SOLID)
def book_open_sound():
    """The spine creaks, the cover lands and the first leaves follow it."""
    return mix(
        (0, 0.25, creak(BOOK, 0.3, (45, 110, 70), (0.4, 1, 0.6, 0))),
        (0.05, 0.7, page_turn(0.45)),
        (0.44, 1, strike(BOOK, 1100)),
        (0.47, 0.3, paper(0.3, 120, DYING)),
    )


@effect(SMALL)
def book_himo_sound():
    """The leather strap is drawn out of its buckle."""
    return mix(
        (0, 0.4, bounce(LINK, 0.05, 2)),
        (0.03, 0.5, scrape(CARD, 0.34, 500, 3500, bumps=160)),
        (0.38, 0.8, strike(BOOK, 2200)),
    )


@effect(SMALL)
def himo_hari_sound():
    """String runs through the hook's eye, and the knot is pulled tight."""
    return mix(
        (0, 0.3, strike(KEY)),
        (0.03, 0.6, air(0.22, (1800, 4200), octaves=1)),
        (0.28, 0.5, creak(CARD, 0.16, (130, 420))),
        (0.44, 0.35, bounce(KEY, 0.06, 2)),
    )


@effect(SMALL)
def knife_sound():
    """The knife, stuck fast in the wood, quivers."""
    quiver = [(i / 34, 0.72**i) for i in range(10)]
    return mix((0, 1, knocks(WOODEN_BOX, *quiver, hardness=2500)), (0, 0.25, knocks(PLATE, *quiver)))


@effect(SMALL)
def knife_sound3():
    """The strap is laid against the blade."""
    return mix((0, 0.4, strike(KEY)), (0, 0.5, scrape(KEY, 0.2, 2500, 9000, (0.4, 1, 0))))


@effect(SMALL)
def knife_sound2():
    """Three sawing strokes; the strap parts as the second frame shows, 0.7 s in."""
    strokes = [(0.23 * i, 0.5, scrape(CARD, 0.2, 1000 + 600 * (i % 2), 6000, bumps=260)) for i in range(3)]
    return mix(
        *strokes,
        (0.7, 1, grains(0.07, 400, 700, 5000, DYING)),
        (0.72, 0.2, strike(PLATE)),
        (1.03, 0.5, bounce(DRAWER, 0.06, 2, 1300)),
    )


@effect(SMALL)
def brush_sound():
    """Scrubbing to and fro for the 2.5 s in which the dirt fades."""
    layers = []
    for stroke in range(9):
        colour = (2200, 4200, 3000) if stroke % 2 else (3400, 2600, 1700)
        force = 0.7 if stroke % 2 else 1
        layers.append((0.27 * stroke, force, air(0.25, colour, (0.1, 1, 0.8, 0))))
        layers.append((0.27 * stroke, 0.5 * force, grains(0.24, 700, 1500, 8000, size=0.003)))
    return mix(*layers)


@effect(SOFT)
def uragaesu_sound():
    """The remote is turned over."""
    return mix((0, 0.5, air(0.2, (800, 1900, 1100))), (0.16, 0.8, bounce(BAKELITE, 0.04, 2, 2200)))


@effect(SMALL)
def match_open_sound():
    return mix((0, 0.6, scrape(CARD, 0.22, 1200, 5500)), (0.12, 0.7, jingle(CARD, 0.2, 45, spread=0.4)))


@effect(SMALL)
def match_close_sound():
    return mix(
        (0, 0.5, scrape(CARD, 0.15, 900, 4500)),
        (0.14, 1, strike(CARD, 4000)),
        (0.15, 0.4, jingle(CARD, 0.12, 50, DYING, spread=0.4)),
    )


@effect(SMALL)
def can_put_sound():
    """The can is lifted off the stove."""
    return mix((0, 1, bounce(TIN, 0.05, 2, 4000)), (0.02, 0.25, scrape(TIN, 0.14, 900, 5000)))
