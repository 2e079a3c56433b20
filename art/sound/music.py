"""The music: one waltz in A minor, heard whole, in fragments, broken, and at last in the major."""

from dataclasses import replace

import numpy as np

from catalogue import loop
from dsp import RATE, band, chance, faded, mix, samples, steady, stereo, swept, times, wander
from dsp import noise as white_noise
from mastering import crossfaded, wrapped
from models import static
from score import CELESTA, CELLO, MUSIC_BOX, PIANO, STRINGS, WARM_PAD
from score import Note, ensemble, key_of, line, mono, play

BAR = 3

# Each strain is eight bars of melody and a chord for each bar.
QUESTION = (
    "E5:1.5 A5:.5 B5 | C6:2 E5 | F5:1.5 A5:.5 C6 | B5:3 |"
    "A5:1.5 G5:.5 F5 | E5 G5 C5 | D5:1.5 E5:.5 F5 | E5:3",
    "Am F Dm Em F C Dm E",
)
ANSWER = (
    "E5:1.5 A5:.5 B5 | C6:2 E5 | D6:1.5 C6:.5 A5 | B5:2 G5 |" "A5 C6 F5 | E5:1.5 D5:.5 C5 | B4 E5 G#5 | A5:3",
    "Am F Dm Em F Am E Am",
)
LONGING = (
    "C6 A5:.5 C6:.5 F6 | E6:2 G5 | A5 F5:.5 A5:.5 D6 | C6:2 E5 |"
    "F5 A5 D6 | C6 B5 A5 | F5:1.5 A5:.5 B5 | G#5:3",
    "F C Dm Am Dm Am Dm E",
)
WALTZ = (QUESTION, ANSWER, LONGING, ANSWER)

# Root, fifth, octave and tenth.
CHORDS = {
    "Am": "A2 E3 A3 C4",
    "C": "C3 G3 C4 E4",
    "Dm": "D3 A3 D4 F4",
    "Em": "E2 B2 E3 G3",
    "E": "E2 B2 E3 G#3",
    "F": "F2 C3 F3 A3",
}

# Ways to spread a chord over a bar: (beat, length, which of its notes).
ROCKING = ((0, 3, 0), (1, 2, 1), (2, 1, 3))
FLOWING = ((0, 3, 0), (0.5, 2.5, 1), (1, 1, 2), (1.5, 1.5, 3), (2, 1, 2))
SUSTAINED = ((0, 3, 1), (0, 3, 2), (0, 3, 3))
BASS = ((0, 3, 0),)


def melody(strains):
    return line(" ".join(tune for tune, _ in strains))


def accompaniment(strains, figure):
    names = " ".join(chords for _, chords in strains).split()
    return [
        Note(bar * BAR + beat, beats, key_of(CHORDS[name].split()[which]))
        for bar, name in enumerate(names)
        for beat, beats, which in figure
    ]


def octaves(notes, count):
    return [replace(note, key=note.key + 12 * count) for note in notes]


def in_major(notes):
    flat_degrees = {key_of(pitch) % 12 for pitch in ("C4", "F4", "G4")}
    return [replace(note, key=note.key + (note.key % 12 in flat_degrees)) for note in notes]


def from_bar(notes, first):
    return [note for note in notes if note.start >= first * BAR]


def breathing(notes):
    """Slows down towards the end of every strain, and takes the time back in its middle."""
    strain = 8 * BAR

    def bent(beat):
        return beat + np.interp(beat % strain, (0, strain - 6, strain - 3, strain), (0, -0.6, -0.35, 0))

    return [Note(bent(n.start), bent(n.start + n.beats) - bent(n.start), n.key) for n in notes]


def length(strains, tempo, rest_bars):
    return (8 * len(strains) + rest_bars) * BAR * 60 / tempo


@loop(-25)
def title():
    tempo = 84
    tune = breathing(melody(WALTZ))
    music = ensemble(
        (1, play(MUSIC_BOX, tune, tempo, touch=76, hold=3)),
        (0.5, play(MUSIC_BOX, breathing(octaves(accompaniment(WALTZ, ROCKING), 1)), tempo, hold=0.5)),
        (0.2, play(WARM_PAD, breathing(from_bar(accompaniment(WALTZ, SUSTAINED), 8)), tempo)),
        (0.25, play(CELESTA, octaves(from_bar(tune, 24), -1), tempo, hold=0.5)),
    )
    return wrapped(music, length(WALTZ, tempo, rest_bars=1))


@loop(-22)
def true_end():
    tempo = 78

    def voice(instrument, notes, **manner):
        return play(instrument, breathing(in_major(notes)), tempo, **manner)

    tune = melody(WALTZ)
    left_hand = accompaniment(WALTZ[:1], ROCKING) + from_bar(accompaniment(WALTZ, FLOWING), 8)
    music = ensemble(
        (1, voice(PIANO, tune, touch=66, hold=0.3)),
        (0.65, voice(PIANO, left_hand, touch=48, hold=0.1)),
        (0.36, voice(STRINGS, from_bar(accompaniment(WALTZ, SUSTAINED), 8), hold=0.1)),
        (0.5, voice(STRINGS, octaves(from_bar(tune, 16), -1), touch=72, hold=0.15)),
        (0.26, voice(CELLO, from_bar(accompaniment(WALTZ, BASS), 16), touch=50)),
        (0.25, voice(MUSIC_BOX, from_bar(tune, 24), hold=2)),
    )
    return wrapped(music, length(WALTZ, tempo, rest_bars=1))


# The room's music, twelve slow beats to a row: the pad's chord, the left hand, and scraps of the waltz.
ROOM_ROWS = (
    ("A2+E3+B3", "A1+A2:3 E3:9", "-:6 B3:2 C4:4"),
    ("F2+C3+A3", "F2:2 C3:10", "-:5 E4:7"),
    ("D3+A3+E4", "D2:3 A2:9", "-:4 F3:2 A3 C4:5"),
    ("E2+B2+G3", "E2:12", "-:2 B3:10"),
    ("A2+E3+C4", "A2:2 E3:10", "-:3 E4:1.5 A4:.5 B4 C5:3 E4:3"),
    ("F2+C3+E4", "F2:8 C3:4", "-:3 A4:1.5 G4:.5 F4:7"),
    ("C3+G3+D4", "C2:2 G2:10", "-:4 E4 G4 C4:6"),
    ("E2+B2+A3", "E2:4 B2:8", "-:12"),
    ("D3+A3+F4", "D2:2 A2:2 F3:8", "-:6 D4:1.5 E4:.5 F4:4"),
    ("A2+E3+C4", "C2:3 A2:9", "-:5 E4:7"),
    ("F2+C3+A3", "F2:2 C3:10", "-:4 C4 A3 C4 F4:5"),
    ("D3+A3+B3", "D2:12", "-:3 F3:3 A3:2 B3:4"),
    ("E2+B2+G#3", "E2:3 B2:9", "-:6 E4:6"),
    ("A2+E3+B3", "A1+A2:10 -:2", "-:2 C4:2 B3:2 A3:4 -:2"),
)


@loop(-39)
def dark():
    tempo, row = 58, 12
    pad = line(" ".join(f"{chord}:{row - 2} -:2" for chord, _, _ in ROOM_ROWS))
    left, right = (line(" ".join(rows[hand] for rows in ROOM_ROWS)) for hand in (1, 2))
    music = ensemble(
        (0.27, play(WARM_PAD, octaves(pad, 1), tempo, touch=55)),
        (0.5, play(PIANO, left, tempo, touch=48, hold=1)),
        (0.7, play(PIANO, right, tempo, touch=52, hold=0.6)),
        wet=0.45,
    )
    return wrapped(music, len(ROOM_ROWS) * row * 60 / tempo)


def _worn(tape, seconds):
    """A tape that wavers, drops out and sticks."""
    position = (times(seconds) + 0.012 * wander(seconds, 1.3) + 0.0004 * wander(seconds, 12)) * RATE
    tape = band(np.interp(position, np.arange(len(tape)), tape), 280, 3400)
    pieces, now = [], 0.0
    while now < seconds - 1:
        span = chance.uniform(1.6, 3.6)
        piece = tape[samples(now) : samples(now + span)]
        pieces.append((now, 1, faded(piece, 0.01, 0.01)))
        stuck = faded(piece[-samples(0.09) :], 0.006, 0.006)
        pieces += [(now + span + 0.09 * turn, 0.9, stuck) for turn in range(chance.randint(4))]
        gap = chance.uniform(0.3, 0.7)
        pieces.append((now + span, 0.55, faded(static(gap), 0.02, 0.1)))
        now += span + gap
    return mix(*pieces)


@loop(-29)
def noise():
    tempo, strains = 66, (QUESTION, ANSWER)
    seconds = length(strains, tempo, rest_bars=0)
    notes = melody(strains) + octaves(accompaniment(strains, BASS), 1)
    tape = _worn(steady(mono(play(MUSIC_BOX, notes, tempo, hold=3), seconds)), seconds)
    hiss = stereo(lambda: static(seconds + 1) * np.exp(0.35 * wander(seconds + 1, 0.6)))
    return wrapped(ensemble((1, np.stack([tape, tape]))), seconds) + 0.13 * crossfaded(hiss, seconds)


@loop(-31)
def wind():
    seconds, overlap = 40, 4
    whole = seconds + overlap
    # The loop closes in a lull, where the edges of the MP3 are least exposed.
    lull = np.interp(times(whole), (0, 3, seconds - 3, seconds, whole), (1, 0, 0, 1, 0))
    gust = np.tanh(0.7 * wander(whole, 0.3) + 0.2 * wander(whole, 1.5) - 2 * lull)

    def blowing(hertz, rise, width, swell):
        voice = steady(swept(white_noise(whole), hertz * 2 ** (rise * gust), width))
        return voice * np.exp(swell * gust)

    def one_ear():
        firs, eaves = blowing(260, 0.7, 1.5, 0.6), blowing(620, 0.45, 0.12, 1.1)
        return firs + 0.3 * eaves + 0.1 * blowing(1010, 0.45, 0.08, 1.5) + 0.08 * blowing(3200, 0.3, 1.5, 1.2)

    return crossfaded(stereo(one_ear), seconds)
