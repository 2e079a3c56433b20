"""The turns of the story: into the book, out of it, and down the shaft."""

from catalogue import HEAVY, SOLID, effect
from dsp import faded, mix, shaped, steady
from effects.handling import page_turn
from mastering import SHAFT, placed
from models import CABIN, DYING, FLOOR, air, grains, paper, static, strike
from score import CELESTA, HARP, PIANO, STRINGS, ensemble, line, mono, play

BEAT_A_SECOND = 60


def _voice(instrument, text, **manner):
    return play(instrument, line(text), BEAT_A_SECOND, **manner)


def _run(pitches, gap):
    return " ".join(f"{pitch}:{gap}" for pitch in pitches.split())


@effect(HEAVY)
def warp():
    """The page draws the reader in: leaves riffle and a whole-tone run climbs until the black, at 3.2 s."""
    climb = _run("A3 B3 C#4 D#4 F4 G4 A4 B4 C#5 D#5 F5 G5 A5 B5 C#6 D#6 F6 G6 A6", 0.16)
    music = ensemble((1, _voice(CELESTA, climb, hold=0.8)), (0.6, _voice(STRINGS, "A2+F3+B3+D#4:3.1")))
    leaves = [(3 * (i / 16) ** 0.7, 0.35, page_turn(0.3)) for i in range(16)]
    return mix(
        (0, 0.7, shaped(steady(mono(music, 5.5)), (0.5, 0.7, 0.9, 1, 0.8, 0.4, 0))),
        (0, 0.9, air(4.2, (200, 400, 1000, 2600, 700), (0, 0.2, 0.5, 1, 0))),
        *leaves,
    )


@effect(HEAVY - 2)
def warp2():
    """The slow passage between the two worlds. It has no third, as it leads to minor and major alike."""
    music = ensemble(
        (1, _voice(HARP, _run("A2 E3 A3 B3 E4 A4 B4 E5 A5 B5 E6", 0.14), hold=3)),
        (0.55, _voice(STRINGS, "-:.4 A2+E3+B3+E4+A4:4.6")),
        (0.5, _voice(CELESTA, "-:2 " + _run("E6 B5 A5 E6 B6 A6 E6 B5", 0.38), hold=1.5)),
        wet=0.7,
    )
    return mix(
        (0, 1, faded(steady(mono(music, 8.5)), 0.001, 3)),
        (0, 0.35, air(7.5, (300, 900, 2400, 1000, 400))),
    )


@effect(SOLID)
def noise_sound():
    """Static, in step with the three jumps of the picture."""
    return mix(
        *(
            (start, level, faded(static(0.21), 0.004, 0.05))
            for start, level in ((0, 1), (0.8, 0.8), (1.1, 0.7))
        )
    )


@effect(HEAVY)
def jump_sound():
    """A push off the edge, the rush of the shaft, and a dull landing in the dark."""
    fall = mix(
        (0, 0.4, strike(FLOOR, 1200)),
        (0, 0.6, air(0.8, (300, 700, 1700), (0.1, 0.4, 0.8, 1, 0.2))),
        (0.1, 0.15, paper(0.65, 40)),
        (0.78, 1, strike(FLOOR, 500)),
        (0.78, 0.7, strike(CABIN, 450)),
        (0.82, 0.1, grains(0.8, 40, 900, 4500, DYING)),
    )
    return placed(fall, SHAFT, 0.5)


@effect(HEAVY, "bgm/{}.mp3")
def badend_sound():
    """The waltz's first notes sink into a low chord, which falls as the ending's logo appears."""
    music = ensemble(
        (0.7, _voice(PIANO, "E4:.9 A4:.4 B4:.8 C5:.9 D#4:1.2", touch=48, hold=0.8)),
        (1, _voice(PIANO, "-:4.1 A0+A1+E2+C3:6", touch=78)),
        (0.3, _voice(STRINGS, "A1+E2+F3:4 A1+A2+E3:4", touch=50)),
        wet=0.6,
    )
    return faded(mono(music, 12), 0.001, 3.5)
