"""Cleans a render of few samples, since Debian's Blender has no denoiser.

Only the light that falls on surfaces is smoothed. Their colours are multiplied back afterwards, so
grain and lettering stay sharp.
"""

import ctypes
import functools
import os
import subprocess
from pathlib import Path

import numpy as np
from scipy import ndimage

from pipeline import CACHE

# The colour pass, its light passes, rounds of filtering (each doubles the reach), the difference in
# brightness taken for noise (in standard deviations), and how firmly a change of normal stops the filter.
LAYERS = (
    ("DiffCol", ("DiffDir",), 4, 4.5, 24),
    ("DiffCol", ("DiffInd",), 5, 8.0, 8),
    ("GlossCol", ("GlossDir", "GlossInd"), 3, 3.0, 24),
    ("TransCol", ("TransDir", "TransInd"), 2, 2.0, 24),
)
FARTHEST = 1000


def denoise(passes):
    """The linear, premultiplied RGB of a render, from its passes by name."""
    result = passes["Combined"][..., :3].copy()
    depth = np.minimum(passes["Depth"][..., 0], FARTHEST)
    geometry = np.dstack([passes["Normal"], depth, _slope(depth)])
    for colour_pass, light_passes, *settings in LAYERS:
        colour = passes[colour_pass]
        if colour.any():
            noisy = sum(passes[name] for name in light_passes)
            surfaces = np.dstack([geometry, colour.mean(2)])
            result += colour * (_smooth(_without_fireflies(noisy), surfaces, *settings) - noisy)
    return np.maximum(result, 0)


def _slope(depth):
    """The depth's change per pixel, taken on the gentler side so that an outline does not count."""
    padded = np.pad(depth, 1, mode="edge")
    across, down = np.abs(np.diff(padded[1:-1], axis=1)), np.abs(np.diff(padded[:, 1:-1], axis=0))
    return np.minimum(across[:, 1:], across[:, :-1]) + np.minimum(down[1:], down[:-1])


def _without_fireflies(light):
    """Dims each pixel that is far brighter than all its neighbours."""
    brightness = light.mean(2)
    ring = [[1, 1, 1], [1, 0, 1], [1, 1, 1]]
    ceiling = 1.5 * ndimage.maximum_filter(brightness, footprint=ring) + 1e-3
    return light * (ceiling / np.maximum(brightness, ceiling))[..., None]


def _variance(light):
    """The noise around each pixel. Second differences ignore gradients and straight shadow edges."""
    ripple = light.mean(2)
    for axis in (0, 1):
        ripple = ndimage.correlate1d(ripple, [1, -2, 1], axis=axis)
    return np.maximum(ndimage.uniform_filter(ripple**2, 5), 0) / 36


def _smooth(light, surfaces, rounds, tolerance, normal_strictness):
    source = np.ascontiguousarray(np.dstack([light, _variance(light)]), np.float32)
    surfaces = np.ascontiguousarray(surfaces, np.float32)
    target = np.empty_like(source)
    height, width = light.shape[:2]
    for level in range(rounds):
        _filter()(source, target, surfaces, width, height, 2**level, tolerance, normal_strictness)
        source, target = target, source
    return source[..., :3]


@functools.cache
def _filter():
    source = Path(__file__).with_suffix(".cpp")
    library = CACHE / "denoise.so"
    if not library.exists() or library.stat().st_mtime < source.stat().st_mtime:
        CACHE.mkdir(parents=True, exist_ok=True)
        fresh = library.with_suffix(f".{os.getpid()}")
        options = ["-O3", "-march=native", "-fno-math-errno", "-fopenmp", "-shared", "-fPIC"]
        subprocess.run(["g++", *options, source, "-o", fresh], check=True)
        fresh.replace(library)
    function = ctypes.CDLL(str(library)).smooth
    function.argtypes = [np.ctypeslib.ndpointer(np.float32)] * 3 + [ctypes.c_int] * 3 + [ctypes.c_float] * 2
    function.restype = None
    return function
