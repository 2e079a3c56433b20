"""Measures the finished files as the game decodes them, alone and summed on the game's busiest timelines."""

import numpy as np

from catalogue import FOLDER, SOUNDS
from dsp import RATE, decibels, gain, mix, peak, rms, samples
from mastering import loudest_moment, mean_loudness

PEAK_LIMIT = -1  # dBFS
LEVEL_TOLERANCE = 1.5  # dB
SILENCE = gain(-60)

# A timeline is a list of (milliseconds, sound).
_DEPARTURE = [
    (0, "ev_lever_sound"),
    (450, "ev_door1_sound"),
    (1250, "elevator_start_sound"),
    (1950, "elevator_stop_sound"),
    (5350, "elevator_stop_sound"),
]
_COLLISION = [
    (2250, "elevator_sound1"),
    (3250, "elevator_butukaru_sound"),
    (3250, "elevator_butukaru_sound2"),
]


def _arrival(start):
    return [
        (start, "ev_door1_sound"),
        (start + 900, "elevator_start_sound"),
        (start + 1100, "ev_lever2_sound"),
    ]


def _repeated(start, name, count):
    return [(start + 1000 * SOUNDS[name].seconds * turn, name) for turn in range(count)]


def _timelines():
    hoist = _repeated(700, "chain_sound2", 4) + _repeated(1000, "chain_sound", 2)
    return {
        "elevator ride": _DEPARTURE + [(2250, "elevator_sound2")] + _arrival(6450),
        "stopped descent": _DEPARTURE + _COLLISION + _arrival(8250),
        "chain hoist": [(0, "lever_sound2"), (6500, "elevator_stop_sound")] + hoist,
        "crank": [(500, "crank_handle_sound3"), (500, "crank_handle_sound5")],
        "normal ending": _repeated(100, "footstep_sound4", 4) + [(4300, "wind"), (7800, "title")],
    }


def _seam_faults(x):
    """A click is a bend in the waveform far sharper than its neighbours; a gap is a drop in level."""
    side = samples(0.1)
    joint = np.concatenate([x[:, -side:], x[:, :side]], axis=1)
    bends = np.abs(np.diff(joint, 2)).max(axis=0)
    seam = slice(side - 8, side + 8)
    if bends[seam].max() > max(1.5 * np.percentile(bends, 99), SILENCE):
        yield "clicks at the loop point"
    before = rms(joint[:, :side])
    if min(rms(x[:, -samples(0.005) :]), rms(x[:, : samples(0.005)])) < 0.25 * before:
        yield "has a gap at the loop point"


def _end_faults(x):
    if np.argmax(np.abs(x[0]) > peak(x) * gain(-45)) > 0.01 * RATE:
        yield "starts late"
    if peak(x[:, 0]) > SILENCE:
        yield "starts with a click"
    if peak(x[:, -samples(0.001) :]) > SILENCE:
        yield "does not end in silence"


def _faults(sound, x):
    level = mean_loudness(x) if sound.loops else loudest_moment(x)
    if abs(level - sound.level) > LEVEL_TOLERANCE:
        yield f"is at {level:.1f} dB instead of {sound.level} dB"
    if decibels(peak(x)) > PEAK_LIMIT:
        yield "peaks too high"
    if abs(x.mean()) > SILENCE:
        yield "has an offset"
    yield from _seam_faults(x) if sound.loops else _end_faults(x)


def summed_timelines(decoded):
    """Each timeline's effects at full volume."""
    return {
        title: mix(*((start / 1000, 1, decoded[name]) for start, name in events))
        for title, events in _timelines().items()
    }


def faults(decoded):
    """Everything that is wrong with the files, one line each. Prints the headroom of the timelines."""
    found = [f"{name} {fault}" for name, x in decoded.items() for fault in _faults(SOUNDS[name], x)]
    for title, x in summed_timelines(decoded).items():
        # The room's music may be anywhere, so count on its highest peak.
        worst = decibels(peak(x) + peak(decoded["dark"]))
        print(f"{title}: peaks at {worst:.1f} dBFS at worst")
        if worst > PEAK_LIMIT:
            found.append(f"the {title} leaves no headroom")
    known = {sound.path for sound in SOUNDS.values()}
    return found + [f"{path} has no recipe" for path in sorted(set(FOLDER.glob("*/*")) - known)]
