"""A small notation for music, played by FluidSynth.

A line is written as "E5:1.5 A5:.5 -:1 | A2+E3:3": pitch and length in beats; "-" rests, "+" joins a
chord, a note without a length lasts one beat, and bar lines are only for the reader.
"""

import struct
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from dsp import RATE, chance, fitted, mix, rms
from mastering import HALL, placed

SOUND_BANK = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
PIANO, CELESTA, MUSIC_BOX, CELLO, HARP, STRINGS, WARM_PAD = 0, 8, 10, 42, 46, 49, 89

_SEMITONES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)
_TICKS_A_SECOND = 1000
_RELEASE = 4  # seconds for the last notes to die away


@dataclass(frozen=True)
class Note:
    start: float
    beats: float
    key: int


def key_of(pitch):
    return 12 * (int(pitch[-1]) + 1) + _SEMITONES[pitch[0]] + pitch.count("#")


def hertz_of(pitch):
    return 440 * 2 ** ((key_of(pitch) - 69) / 12)


def line(text, start=0.0):
    notes = []
    for word in text.replace("|", " ").split():
        pitches, _, length = word.partition(":")
        beats = float(length or 1)
        notes += [Note(start, beats, key_of(pitch)) for pitch in pitches.split("+") if pitch != "-"]
        start += beats
    return notes


def _midi_number(value):
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.append(value & 0x7F | 0x80)
    return bytes(reversed(groups))


def _midi_file(events):
    """A one-track MIDI file of (seconds, message), at MIDI's default two beats a second."""
    track, now = b"", 0
    for when, message in sorted(events, key=lambda event: event[0]):
        tick = round(when * _TICKS_A_SECOND)
        track += _midi_number(tick - now) + bytes(message)
        now = tick
    track += _midi_number(_RELEASE * _TICKS_A_SECOND) + b"\xff\x2f\x00"
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, _TICKS_A_SECOND // 2, b"MTrk", len(track)) + track


def _synthesised(events):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder) / "voice.mid", Path(folder) / "voice.raw"
        midi.write_bytes(_midi_file(events))
        options = f"-niq -R 0 -C 0 -r {RATE} -T raw -O float -o synth.dynamic-sample-loading=1".split()
        subprocess.run(["fluidsynth", *options, "-F", raw, SOUND_BANK, midi], check=True, capture_output=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).T.astype(float)


def play(instrument, notes, tempo, touch=60, hold=0.0):
    """One voice in stereo, at a standard level while it sounds. `hold` lets notes ring on, in beats."""
    beat = 60 / tempo
    events = [(0, (0xC0, instrument))]
    for note in notes:
        # No hand is exact, and a player leans on the long notes.
        start = note.start * beat + chance.uniform(0, 0.018)
        velocity = round(touch + 4 * min(note.beats, 2) + chance.uniform(-8, 0))
        repeats = [other.start for other in notes if other.key == note.key and other.start > note.start]
        end = min([note.start + note.beats + hold, *repeats]) * beat - 0.005
        events += [(start, (0x90, note.key, velocity)), (end, (0x80, note.key, 0))]
    voice = _synthesised(events)
    size = np.abs(voice).max(axis=0)
    return voice / rms(voice[:, size > 0.05 * size.max()])


def ensemble(*voices, wet=0.4):
    """Voices, each (gain, signal), together in the hall."""
    return placed(mix(*((0, level, voice) for level, voice in voices)), HALL, wet)


def mono(x, seconds):
    return fitted(x.mean(axis=0), seconds)
