"""What every sound goes through after its recipe: a room, a loudness, clean ends or a closed loop."""

import numpy as np
from scipy import ndimage, signal

from dsp import RATE, band, decay, decibels, duration, faded, fitted, gain, highpass, mix, peak, rms
from dsp import samples

CEILING = -3.0  # dBFS; the game's mixer adds its channels up unscaled
MOMENT = 0.1  # about as long as the ear sums up a short sound
RUMBLE = 30  # Hz; nothing below is heard, and it costs headroom


def _space(ring, seed):
    """The response of a room that rings for `ring` seconds, less in the treble, at unit energy."""
    own = np.random.RandomState(seed)
    bands = ((90, 600, 1), (600, 2400, 0.85), (2400, 5000, 0.55), (5000, 10000, 0.3))
    tail = sum(
        band(own.standard_normal(samples(ring)), low, high) * decay(ring, ring * share) * share
        for low, high, share in bands
    )
    tail = mix((0.009, 1, faded(tail, 0.008, 0.05)))
    return tail / np.sqrt(np.sum(tail**2))


ROOM = _space(0.5, seed=1)
SHAFT = _space(1.7, seed=2)
HALL = np.stack([_space(3.2, seed=3), _space(3.2, seed=4)])


def placed(x, space, wet):
    return mix((0, 1, x), (0, wet, signal.fftconvolve(x, space, axes=-1)))


def _heard_power(x):
    """Power over time, weighted roughly as the ear does: less bass, more treble."""
    x = highpass(np.atleast_2d(x), 90, order=1)
    return np.mean((x + 0.58 * highpass(x, 1500, order=1)) ** 2, axis=0)


def loudest_moment(x):
    power = ndimage.uniform_filter1d(np.pad(_heard_power(x), samples(MOMENT)), samples(MOMENT))
    return decibels(np.sqrt(power.max()))


def mean_loudness(x):
    return decibels(np.sqrt(_heard_power(x).mean()))


def _limited(x):
    """Ducks for a few milliseconds around each peak that would pass the ceiling."""
    width = samples(0.003)
    allowed = gain(CEILING) / np.maximum(np.abs(np.atleast_2d(x)).max(axis=0), gain(CEILING))
    return x * ndimage.uniform_filter1d(ndimage.minimum_filter1d(allowed, 2 * width), width)


def _levelled(x, level, measure):
    for _ in range(3):  # limiting takes a little loudness away again
        x = _limited(x * gain(level - measure(x)))
    return x


def _trimmed(x):
    start = np.argmax(np.abs(x) > peak(x) * gain(-40))
    end = len(x) - np.argmax(np.abs(x[::-1]) > peak(x) * gain(-62))
    return x[max(0, start - samples(0.001)) : end]


def one_shot(x, level, seconds=None):
    """A finished effect. `seconds` fixes the length of one that the game repeats in a rhythm."""
    x = _trimmed(highpass(placed(x, ROOM, 0.22), RUMBLE))
    x = faded(fitted(x, seconds) if seconds else x, 0.0005, 0.04)
    return _levelled(x, level, loudest_moment)


def wrapped(x, seconds):
    """A loop of music: what still rings after `seconds` sounds on over the beginning."""
    return fitted(x, seconds) + fitted(x[..., samples(seconds) :], seconds)


def crossfaded(x, seconds):
    """A loop of noise: what comes after `seconds` blends into the beginning at constant power."""
    spare = x[..., samples(seconds) :]
    turn = np.linspace(0, np.pi / 2, spare.shape[-1])
    loop = fitted(x, seconds)
    loop[..., : len(turn)] = loop[..., : len(turn)] * np.sin(turn) + spare * np.cos(turn)
    return loop


def endless(x, level):
    """A finished loop, turned to begin on a zero crossing so that starting it does not click either."""
    seconds = duration(x)
    x = highpass(np.concatenate([x[..., -RATE:], x], axis=-1), RUMBLE)[..., -samples(seconds) :]
    ending = np.abs(np.atleast_2d(x)[:, -samples(0.05) :]).max(axis=0)
    crossing = np.argmin(ndimage.uniform_filter1d(ending, 3))
    return _levelled(np.roll(x, len(ending) - crossing, axis=-1) / rms(x), level, mean_loudness)
