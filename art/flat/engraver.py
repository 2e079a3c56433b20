"""Turns a picture of the reading room into a hand-tinted engraving, for the book's two lost pages."""

from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

SCENES = Path(__file__).resolve().parents[2] / "assets" / "img" / "scene"
NIGHT, MORNING = SCENES / "title_room.jpg", SCENES / "title_room4.jpg"
# For each page: its ink, its paper, and the share of the paper that the ink covers.
PRINTS = {
    NIGHT: ((0.07, 0.10, 0.22), (0.84, 0.83, 0.76), 0.58),
    MORNING: ((0.32, 0.18, 0.07), (0.98, 0.91, 0.72), 0.32),
}
LINE_PITCH = 8  # pixels
TINT = 0.42


def pixels(path):
    return np.asarray(Image.open(path).convert("RGB")) / 255


def _darkness(grey, cover):
    """Spreads the tones evenly, so that a dim room prints as clearly as a bright one."""
    ranks = np.argsort(np.argsort(grey, axis=None)).reshape(grey.shape) / grey.size
    return (1 - ranks) ** (1 / cover - 1)


def engrave(path):
    """RGB from 0 to 1. The lines swell in the shade and bend over the forms."""
    ink, paper, cover = PRINTS[path]
    colours = pixels(path)
    grey = ndimage.gaussian_filter(colours.mean(2), 1)
    darkness = _darkness(grey, cover)
    y, x = np.indices(grey.shape)
    bend = 14 * ndimage.gaussian_filter(darkness, 9)

    def lines(across, width):
        distance = np.abs((across + bend) / LINE_PITCH % 1 - 0.5) * 2
        return np.clip((width - distance) * LINE_PITCH / 2 + 0.3, 0, 1)

    contours = np.clip(ndimage.gaussian_gradient_magnitude(np.sqrt(grey), 1.4) * 70 - 0.6, 0, 1)
    layers = lines(y + 0.25 * x, 0.8 * darkness), lines(0.8 * x - 0.6 * y, darkness - 0.4), contours
    bare = np.prod([1 - layer for layer in layers], axis=0)[..., None]
    wash = ndimage.gaussian_filter(colours, (5, 5, 0)) + 0.05
    wash = 1 - TINT + TINT * wash / wash.max(2, keepdims=True)
    return bare * wash * paper + (1 - bare) * ink
