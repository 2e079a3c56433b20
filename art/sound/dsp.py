"""Plain signal tools. A signal is a NumPy array with time along its last axis; times are in seconds."""

import numpy as np
from scipy import signal

RATE = 44100
# The level of every continuous signal, chosen so that it peaks at about 1, as a single impact does.
STEADY_RMS = 0.25

# Seeded from its name before each recipe runs, so that no sound depends on another.
chance = np.random.RandomState()


def samples(seconds):
    return round(seconds * RATE)


def duration(x):
    return x.shape[-1] / RATE


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def rms(x):
    return np.sqrt(np.mean(x**2))


def peak(x):
    return np.abs(x).max()


def unit(x):
    return x / peak(x)


def steady(x):
    return x * STEADY_RMS / rms(x)


def noise(seconds):
    return chance.standard_normal(samples(seconds))


def _filtered(x, kind, edges, order):
    return signal.sosfilt(signal.butter(order, edges, kind, fs=RATE, output="sos"), x)


def lowpass(x, hertz, order=2):
    return _filtered(x, "lowpass", hertz, order)


def highpass(x, hertz, order=2):
    return _filtered(x, "highpass", hertz, order)


def band(x, low, high):
    return _filtered(x, "bandpass", (low, high), 2)


def curve(seconds, values):
    """A line through values that are spread evenly over the time."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def shaped(x, values):
    return x * curve(duration(x), values)


def decay(seconds, ring):
    """An envelope that falls by 60 dB in `ring` seconds."""
    return gain(-60 * times(seconds) / ring)


def faded(x, rise, fall):
    t = times(duration(x))
    ramp = np.minimum(1, np.minimum(t / rise, t[::-1] / fall))
    return x * np.sin(ramp * np.pi / 2) ** 2


def wander(seconds, rate):
    """A smooth random drift of about +-1 that changes `rate` times a second."""
    knots = chance.standard_normal(int(seconds * rate) + 4)
    fine = signal.resample(knots, 16 * len(knots))
    return np.interp(times(seconds) * rate * 16, np.arange(len(fine)), fine)


def cycles(hertz):
    """The phase, in turns, of an oscillator that follows a frequency curve."""
    return np.cumsum(hertz) / RATE


def tone(hertz, harmonics=(1,)):
    phase = 2 * np.pi * cycles(hertz)
    return sum(level * np.sin(number * phase) for number, level in enumerate(harmonics, 1))


def swept(x, centres, octaves):
    """A band-pass filter, `octaves` wide, whose centre follows a frequency curve."""
    hertz, when, frames = signal.stft(x, RATE, nperseg=1024, noverlap=768)
    centre = np.interp(when * RATE, np.arange(len(centres)), centres)
    distance = np.log2((hertz[:, None] + 1) / centre) / octaves
    return signal.istft(frames / (1 + (2 * distance) ** 4), RATE, nperseg=1024, noverlap=768)[1][: len(x)]


def pitched(x, ratio):
    """The signal played faster or slower, like a tape."""
    return np.interp(np.arange(0, len(x) - 1, ratio), np.arange(len(x)), x)


def fitted(x, seconds):
    """Cut or padded to an exact length."""
    missing = max(0, samples(seconds) - x.shape[-1])
    return np.pad(x, [(0, 0)] * (x.ndim - 1) + [(0, missing)])[..., : samples(seconds)]


def mix(*layers):
    """The sum of layers, each (start time, gain, signal)."""
    length = max(samples(start) + x.shape[-1] for start, _, x in layers)
    total = np.zeros(np.broadcast_shapes(*(x.shape[:-1] for _, _, x in layers)) + (length,))
    for start, level, x in layers:
        total[..., samples(start) : samples(start) + x.shape[-1]] += level * x
    return total


def stereo(make):
    """Two independent takes, one for each ear."""
    return np.stack([make(), make()])
