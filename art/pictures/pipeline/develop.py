"""Turns linear light into screen colours: glow, vignette and Blender's Filmic curve."""

from pathlib import Path

import bpy
import numpy as np
from OpenImageIO import ImageBuf, ImageBufAlgo
from scipy import ndimage

LOOK = "Filmic - Medium High Contrast"
GLOW_THRESHOLD = 2.5
GLOW_CEILING = 12
GLOW_STRENGTH = 0.16
GLOW_RADIUS = 3.5  # content units


def glow(light, scale):
    """Spreads a little of the brightest light, as a lens does. `scale` is in pixels to the unit."""
    excess = np.clip(light - GLOW_THRESHOLD, 0, GLOW_CEILING)
    if not excess.any():
        return light
    width = round(GLOW_RADIUS * scale) * 2 + 1
    for _ in range(3):
        excess = ndimage.uniform_filter(excess, (width, width, 1))
    return light + GLOW_STRENGTH * excess


def vignette(resolution, box, strength):
    """The share of the light kept at each pixel of a box in a frame."""
    left, top, right, bottom = box
    y, x = np.ogrid[top:bottom, left:right]
    outwards = 2 * ((x / resolution[0] - 0.5) ** 2 + (y / resolution[1] - 0.5) ** 2)
    return (1 - strength * outwards**1.3)[..., None]


def to_screen(light):
    """sRGB from 0 to 1."""
    config = Path(bpy.utils.system_resource("DATAFILES", path="colormanagement")) / "config.ocio"
    source = ImageBuf(np.ascontiguousarray(light, np.float32))
    shown = ImageBufAlgo.ociodisplay(source, "sRGB", "Filmic", "Linear", LOOK, colorconfig=str(config))
    if shown.has_error:
        raise RuntimeError(shown.geterror())
    return np.clip(shown.get_pixels(), 0, 1)
