"""Tileable surface patterns, made once with NumPy and kept on disk: a lookup shades faster than noise nodes.

A pattern has three channels from 0 to 1: tone, wear (where paint or polish goes first) and height.
"""

import hashlib
import os
from pathlib import Path

import cairo
import numpy as np
from PIL import Image, ImageDraw

CACHE = Path(__file__).resolve().parents[3] / "build" / "art" / "textures"
SIDE = 1024


def noise(seed, feature, stretch=1.0, falloff=1.4):
    """Tileable noise of unit deviation with blots up to `feature` pixels, `stretch` times longer along u."""
    white = np.random.default_rng(seed).standard_normal((SIDE, SIDE))
    frequency = np.hypot(np.fft.fftfreq(SIDE)[:, None], np.fft.rfftfreq(SIDE)[None, :] * stretch)
    field = np.fft.irfft2(np.fft.rfft2(white) / (1 + (frequency * feature) ** 2) ** (falloff / 2))
    return (field - field.mean()) / field.std()


def _scratches(seed, count):
    rng = np.random.default_rng(seed)
    sheet = Image.new("L", (2 * SIDE, 2 * SIDE))
    pen = ImageDraw.Draw(sheet)
    for _ in range(count):
        start = rng.uniform(0, 2 * SIDE, 2)
        pen.line([*start, *(start + rng.normal(0, 70, 2))], int(rng.uniform(60, 255)), 2)
    return np.asarray(sheet.resize((SIDE, SIDE), Image.BILINEAR)) / 255


def _grid():
    return np.meshgrid(np.arange(SIDE) / SIDE, np.arange(SIDE) / SIDE)


def _wood():
    _, v = _grid()
    rings = (v * 44 + 1.7 * noise(1, 260, 1.6, 3.2) + 0.07 * noise(2, 20, 6, 2)) % 1
    late_wood = np.minimum(rings / 0.8, (1 - rings) / 0.2) ** 2
    pores = noise(3, 2, 14)
    tone = 0.62 - 0.27 * late_wood + 0.09 * noise(4, 120, 7) + 0.06 * pores - 0.12 * (pores < -1.7)
    return tone, 0.4 + 0.13 * noise(5, 90, 2.5, 1.2) + 0.4 * _scratches(6, 90), tone


def _mottle():
    tone = 0.5 + 0.12 * noise(7, 260) + 0.035 * noise(8, 3)
    wear = 0.4 + 0.13 * noise(9, 70, 1, 1.3) + 0.4 * _scratches(10, 150)
    return tone, wear, 0.5 + 0.15 * noise(11, 40, 1, 1.6)


def _brushed():
    marks = _scratches(12, 420)
    tone = 0.5 + 0.11 * noise(13, 200) + 0.05 * noise(14, 2, 40) + 0.25 * marks
    return tone, 0.4 + 0.14 * noise(15, 110, 1, 1.25), 0.5 - 0.4 * marks


def _grit():
    pits = np.clip(noise(16, 6, 1, 2.5) - 2.1, 0, 1)
    tone = 0.5 + 0.13 * noise(17, 180, 1, 1.2) + 0.06 * noise(18, 2) - 0.5 * pits
    return tone, 0.4 + 0.14 * noise(19, 120), 0.55 + 0.12 * noise(20, 50, 1, 1.4) - 0.5 * pits


def _weave():
    u, v = _grid()
    threads = np.sin(u * np.pi * 256) * np.sin(v * np.pi * 256)
    tone = 0.5 + 0.13 * threads + 0.06 * (noise(21, 3, 25) + noise(22, 3, 25).T + noise(23, 200))
    return tone, 0.4 + 0.13 * noise(24, 150), 0.5 + 0.4 * threads


def _masonry(columns=8, rows=24):
    u, v = _grid()
    row = (v * rows).astype(int)
    along = (u * columns + row % 2 / 2) % columns
    inset = np.minimum((0.5 - abs(along % 1 - 0.5)) / columns, (0.5 - abs(v * rows % 1 - 0.5)) / rows) * SIDE
    face = np.clip((inset - 2 + 0.6 * noise(25, 14)) / 2, 0, 1)
    firing = np.random.default_rng(26).uniform(-0.25, 0.25, (rows, columns))[row, along.astype(int)]
    tone = 0.5 + firing + 0.11 * noise(27, 300, 1, 1.1)
    return tone, 1 - face, 0.15 + 0.7 * face + 0.05 * noise(28, 12)


PATTERNS = {
    "wood": _wood,
    "mottle": _mottle,
    "brushed": _brushed,
    "grit": _grit,
    "weave": _weave,
    "masonry": _masonry,
}


def store(name, picture):
    """Keeps a PIL picture in the cache, safely even when several renders run at once, and gives its path."""
    path = CACHE / f"{name}.png"
    CACHE.mkdir(parents=True, exist_ok=True)
    partial = path.with_suffix(f".{os.getpid()}.png")
    picture.save(partial, compress_level=1)
    partial.replace(path)
    return path


def pattern(name):
    """The file of one of PATTERNS."""
    stamped = f"{name}-{hashlib.sha1(Path(__file__).read_bytes()).hexdigest()[:8]}"
    if (CACHE / f"{stamped}.png").exists():
        return CACHE / f"{stamped}.png"
    channels = np.clip(np.dstack(PATTERNS[name]()), 0, 1)
    return store(stamped, Image.fromarray((channels * 255).astype(np.uint8)))


def drawing(draw, width, height, pixels):
    """The file of what `draw(context)` paints with Cairo on a clear sheet of width x height units."""
    zoom = pixels / max(width, height)
    size = (max(1, round(width * zoom)), max(1, round(height * zoom)))
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
    context = cairo.Context(surface)
    context.scale(size[0] / width, size[1] / height)
    draw(context)
    data = bytes(surface.get_data())
    picture = Image.frombuffer("RGBA", size, data, "raw", "BGRa", 0, 1)
    return store(f"drawing-{hashlib.sha1(data).hexdigest()[:16]}", picture)
