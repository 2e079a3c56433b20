"""Keys, padlocks, dials, switches and small levers."""

from catalogue import SMALL, SOFT, SOLID, effect
from dsp import curve, faded, mix, tone
from models import BAKELITE, CARD, CAST_IRON, DRAWER, DYING, HELD, KEY, LATCH, LINK, LOCK, OAK_DOOR
from models import SPRING, STEEL_BOX, WOODEN_BOX
from models import bounce, creak, jingle, knocks, latch, ratchet, scrape, strike


def springs_open(body):
    return mix((0, 1, latch(LOCK, 0.055)), (0.055, 0.25, strike(SPRING)), (0.06, 0.55, strike(body, 4000)))


@effect(SMALL)
def keysasu_sound():
    """A key runs in under five pins."""
    return mix(
        (0, 0.4, strike(KEY)),
        (0.03, 0.2, scrape(KEY, 0.2, 2500, 9000)),
        (0.04, 0.4, ratchet(LATCH, 0.18, 27)),
        (0.25, 1, latch(LOCK, 0.02)),
    )


@effect(SOLID)
def key_toru_sound():
    """The key turns."""
    return mix((0, 0.25, scrape(LOCK, 0.15, 900, 5000, (0.4, 1, 0.6))), (0.12, 1, springs_open(KEY)))


@effect(SOLID)
def key_toru_sound2():
    """The padlock's shackle jumps, and is drawn out of the staple."""
    return mix(
        (0, 1, springs_open(CAST_IRON)),
        (0.3, 0.2, scrape(CAST_IRON, 0.2, 1200, 6000)),
        (0.48, 0.4, bounce(LINK, 0.06, 3)),
    )


@effect(SOFT)
def padrock1_sound():
    """A lock's button goes in."""
    return knocks(LOCK, (0, 0.5), (0.022, 1), hardness=6000)


@effect(SOFT)
def padrock3_sound():
    """A lock's button comes out."""
    return mix((0, 1, knocks(LATCH, (0, 1), (0.035, 0.45))), (0, 0.12, strike(SPRING)))


@effect(SMALL)
def switch1():
    """A firm snap: the remote's power switch, and a padlock's shackle."""
    return mix((0, 1, latch(LATCH, 0.028)), (0.028, 0.7, strike(LOCK, 4000)))


@effect(SOFT)
def switch():
    """The push button of a wall box."""
    return mix((0, 1, knocks(BAKELITE, (0, 1), (0.11, 0.5))), (0, 0.25, strike(STEEL_BOX, 1500)))


@effect(SOFT)
def switch3():
    return latch(BAKELITE, 0.016)


@effect(SOFT)
def light_switch_sound():
    return mix((0, 1, latch(BAKELITE, 0.02)), (0.02, 0.6, strike(WOODEN_BOX, 3500)))


@effect(SMALL)
def light_switch_tukeru():
    """The handle is pushed onto the bolt."""
    return mix((0, 0.5, strike(KEY)), (0.02, 0.25, scrape(LOCK, 0.12, 1200, 6000)), (0.13, 1, latch(LOCK)))


@effect(SOLID)
def light_slide():
    return mix((0, 0.4, scrape(LOCK, 0.35, 600, 5500, (0.4, 1, 0.8, 0.9))), (0.3, 1, springs_open(STEEL_BOX)))


@effect(SMALL)
def light_box_open():
    """A small cover: of the light switches, the dial lock or the remote's battery."""
    return mix(
        (0, 1, latch(BAKELITE, 0.03)),
        (0.06, 0.2, creak(BAKELITE, 0.16, (420, 760, 600))),
        (0.22, 0.35, strike(WOODEN_BOX)),
    )


@effect(SMALL)
def light_box_close():
    return mix((0, 0.8, strike(WOODEN_BOX, 5000)), (0.004, 1, latch(BAKELITE, 0.022)))


@effect(SOFT)
def pi_sound():
    """The one thing in the house that beeps."""
    return faded(tone(curve(0.11, (1760, 1760)), (1, 0.05, 0.14)), 0.003, 0.015)


@effect(SMALL)
def pipe_sound():
    """A quarter turn of the drawer's dial, 0.45 s to the next detent."""
    return mix(
        (0, 0.4, ratchet(LATCH, 0.4, 20, 5000)),
        (0, 0.12, scrape(LOCK, 0.43, 600, 3500, HELD)),
        (0.44, 1, strike(LOCK, 5000)),
    )


@effect(SOLID)
def lever_sound():
    """A bolt inside wood is thrown."""
    return mix((0, 0.5, ratchet(LOCK, 0.12, 28)), (0.15, 1, springs_open(DRAWER)))


@effect(SMALL)
def woodbox_enter_sound():
    return mix((0, 0.7, strike(WOODEN_BOX, 2500)), (0.07, 1, latch(LOCK, 0.06)), (0.13, 0.5, strike(DRAWER)))


@effect(SOFT)
def woodbox_key_sound1():
    """A strip slides one cell in 0.25 s."""
    return mix((0, 0.35, scrape(WOODEN_BOX, 0.24, 700, 4500)), (0.23, 1, latch(LATCH, 0.015)))


@effect(SOFT)
def woodbox_key_sound2():
    """A strip is at its end."""
    return knocks(DRAWER, (0, 1), (0.08, 0.45), hardness=1500)


@effect(SOFT)
def book_dial_sound():
    return mix((0, 0.7, knocks(LATCH, (0, 0.4), (0.025, 0.5), (0.06, 1))), (0.06, 0.5, strike(CARD)))


@effect(SOLID)
def book_key_sound():
    return springs_open(KEY)


@effect(SOLID)
def hasigo_key_sound():
    """The hatch's knob turns for 0.45 s and draws the bolt."""
    return mix(
        (0, 0.4, strike(LOCK)),
        (0.02, 0.3, creak(CAST_IRON, 0.38, (70, 210, 300))),
        (0.39, 1, springs_open(STEEL_BOX)),
    )


@effect(SOLID)
def chain_sound3():
    """The door chain runs out of its lock and swings against the door."""
    return mix(
        (0, 1, jingle(LINK, 0.5, 110, (0.7, 1, 0.8, 0.4))),
        (0.3, 0.35, bounce(OAK_DOOR, 0.2, 3, 2500)),
        (0.5, 0.4, jingle(LINK, 0.6, 25, DYING)),
    )
