"""Buttons, the item bar and the player's own steps."""

from catalogue import SMALL, SOFT, SOLID, effect
from dsp import mix
from models import BAKELITE, CARD, DYING, FLOOR, FRAME, WOODEN_BOX
from models import air, creak, grains, knocks, scrape, snow, strike, tine
from score import hertz_of


def chime(pitches, gap, ring):
    return mix(*((i * gap, 0.9**i, tine(hertz_of(p), ring)) for i, p in enumerate(pitches.split())))


@effect(SOFT, "test/{}.wav")
def button_sound():
    """Also starts the game: a wooden key with a trace of the music box."""
    return mix((0, 1, strike(WOODEN_BOX, 3500)), (0.004, 0.22, chime("A5", 0, 0.35)))


@effect(SOFT, "test/{}.wav")
def button_sound2():
    """The hint button, and a tube set into its hole."""
    return mix((0, 0.6, strike(CARD, 4000)), (0.045, 1, strike(WOODEN_BOX, 5000)))


@effect(SOFT)
def itempanel_sound():
    return mix((0, 0.5, scrape(CARD, 0.2, 600, 3000)), (0.19, 0.6, strike(WOODEN_BOX, 1800)))


@effect(SOFT)
def item_select_sound():
    return mix((0, 1, strike(BAKELITE, 3000)), (0, 0.12, chime("E6", 0, 0.16)))


@effect(SOFT)
def item_up_sound():
    return mix((0, 0.5, air(0.2, (600, 1100, 2400))), (0.11, 0.2, chime("B5 E6", 0.05, 0.4)))


@effect(SOLID)
def item_get_sound():
    return mix((0, 0.5, air(0.12, (900, 2200))), (0.02, 1, chime("E5 A5 B5 E6", 0.075, 1.3)))


def step(hardness, roll):
    """A heel on the planks and, `roll` seconds later, the sole."""
    return mix(
        (0, 1, strike(FLOOR, hardness)),
        (0, 0.2, strike(FRAME, 2 * hardness)),
        (roll, 0.45, strike(FLOOR, 1.4 * hardness)),
        (roll, 0.05, grains(0.09, 500, 900, 4000, DYING)),
    )


@effect(SOFT)
def footstep_sound():
    """Turning to another wall."""
    return mix((0, 1, step(900, 0.06)), (0.27, 0.65, step(750, 0.05)))


@effect(SOFT)
def footstep_sound2():
    """One step closer, or back."""
    return step(850, 0.075)


@effect(SOFT - 5)
def footstep_sound3():
    """Only ever heard over `footstep_sound`: the coat, and a plank that gives."""
    return mix((0, 0.6, air(0.3, (700, 1500, 900))), (0.1, 0.5, creak(FRAME, 0.24, (55, 95, 70))))


@effect(SMALL, seconds=0.64)
def footstep_sound4():
    """One stride into the snow; four of them fill the walk out of the door."""
    return mix((0, 0.35, strike(FLOOR, 350)), (0, 1, snow(0.38, (0.5, 1, 0.5, 0.9, 0.35, 0))))


@effect(SMALL)
def ladder_sound():
    rungs = [(0.24 * rung, 1 - 0.15 * rung) for rung in range(3)]
    return mix(
        (0, 1, knocks(FRAME, *rungs, hardness=1600)),
        (0.02, 0.5, knocks(FLOOR, *rungs, hardness=800)),
        (0.28, 0.16, creak(FRAME, 0.25, (80, 150, 100))),
        (0.05, 0.1, air(0.6, (900, 1400, 800))),
    )
