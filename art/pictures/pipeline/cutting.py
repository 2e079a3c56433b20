"""Makes each kind of output from the shots of its view, and writes it."""

import numpy as np
from PIL import Image
from scipy import ndimage

from pipeline import report

JPEG_QUALITY = 90
# Differences in screen colour: below the first is noise, above the second is surely a change.
FAINT, PLAIN = 0.012, 0.04
ICON_FILL = 0.92


def make(output, shoot):
    """The finished PIL image of an output."""
    image = _KINDS[output.kind](output, shoot, shoot.box(output.rect))
    if output.size and image.size != shoot.pixels(output.size):
        image = image.resize(shoot.pixels(output.size), Image.LANCZOS)
    return output.finish(image) if output.finish else image


def write(image, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix == ".png":
        _bled(image.convert("RGBA")).save(path, compress_level=8)
    else:
        image.convert("RGB").save(path, quality=JPEG_QUALITY, subsampling=0, optimize=True)


def _picture(output, shoot, box):
    return _image(shoot.take(output.state, box, output.has_alpha).rgba)


def _cutout(output, shoot, box):
    return _image(shoot.take(output.state, box, True, output.only, output.masked_by).rgba)


def _icon(output, shoot, box):
    whole = _picture(output, shoot, box)
    subject = whole.crop(whole.getchannel("A").point(lambda alpha: alpha > 24).getbbox())
    icon = Image.new("RGBA", shoot.pixels(output.size))
    scale = ICON_FILL * min(icon.width / subject.width, icon.height / subject.height)
    subject = subject.resize([max(1, round(side * scale)) for side in subject.size], Image.LANCZOS)
    icon.paste(subject, ((icon.width - subject.width) // 2, (icon.height - subject.height) // 2))
    return icon


def _overlay(output, shoot, box):
    wider = shoot.widen(box, 2)
    after, before = (shoot.take(state, wider) for state in (output.state, output.beneath))
    _check_fit(output, after, before, box)
    after, before = after.crop(box), before.crop(box)

    fade = min(12, 0.2 * min(output.rect[2:])) if output.fade is None else output.fade
    # What has moved stays solid up to the edge; only its light and shadow fade.
    solid = ndimage.maximum_filter(ndimage.binary_opening(_moved(after, before), np.ones((2, 2))), 5)
    solid = ndimage.uniform_filter(solid.astype(np.float32), 3)
    weight = np.maximum(_edge_fade(shoot, box, fade), solid)
    if output.within:
        weight = weight * _edge_fade(shoot, box, 2, shoot.box(output.within))
    if not output.has_alpha:
        return _image(_mix(before.rgba, after.rgba, weight))

    change = ndimage.gaussian_filter(np.abs(after.rgba - before.rgba).max(2), 1)
    changed = ndimage.maximum_filter(_smoothstep((change - FAINT) / (PLAIN - FAINT)), 3)
    colour, alpha = _veil(before.rgba[..., :3], after.rgba[..., :3], least=solid)
    return _image(
        np.dstack([colour, alpha * weight * np.maximum(ndimage.gaussian_filter(changed, 1), solid)])
    )


def _lamp(output, shoot, box):
    lit, dark = (shoot.take(state, box).rgba for state in (output.state, output.beneath))
    weight = _edge_fade(shoot, box, 0.42 * min(output.rect[2:]) if output.fade is None else output.fade)
    if not output.has_alpha:
        return _image(_mix(dark, lit, weight))

    colour, alpha = _veil(dark[..., :3], np.maximum(lit, dark)[..., :3])
    return _image(np.dstack([colour, alpha * weight]))


_KINDS = {"picture": _picture, "cutout": _cutout, "icon": _icon, "overlay": _overlay, "lamp": _lamp}


def _veil(before, after, least=0):
    """The colour and alpha of the thinnest layer that turns one picture into another.

    Other overlays, lying beneath such a layer, still show through its light and shadow.
    """
    change = after - before
    room = np.maximum(np.where(change > 0, 1 - before, before), 1e-3)
    alpha = np.maximum((np.abs(change) / room).max(2), least)
    return before + change / np.maximum(alpha, 1e-3)[..., None], alpha


def _moved(after, before):
    """Where the camera sees another surface than before."""
    return np.abs(after.depth - before.depth) > 0.001 * np.minimum(after.depth, before.depth)


def _check_fit(output, after, before, box):
    """Warns when an overlay's rectangle cuts through something that moved."""
    seen = _moved(after, before) & (np.abs(after.rgba - before.rgba).max(2) > PLAIN)
    left, top, right, bottom = np.subtract(box, after.box[:2] * 2)
    outside = {"left": seen[:, :left], "top": seen[:top], "right": seen[:, right:], "bottom": seen[bottom:]}
    sides = [side for side, strip in outside.items() if strip.sum() > 12]
    if sides:
        report(f"warning: the change in {output.path} runs past its rectangle: {', '.join(sides)}")


def _edge_fade(shoot, box, units, edges=None):
    """1 inside a box, falling to 0 at those of its edges that are not the canvas's, or at other `edges`."""
    edges = edges or box
    width = max(units * shoot.scale, 1e-3)
    nearness = []
    for first, last, start, end, limit in zip(box[:2], box[2:], edges[:2], edges[2:], shoot.resolution):
        places = np.arange(first, last) + 0.5
        to_start = places - start if start > 0 else np.inf
        to_end = end - places if end < limit else np.full(last - first, np.inf)
        nearness.append(np.maximum(1 - np.minimum(to_start, to_end) / width, 0))
    return _smoothstep(1 - np.hypot(nearness[0][None, :], nearness[1][:, None]))


def _smoothstep(share):
    share = np.clip(share, 0, 1)
    return share * share * (3 - 2 * share)


def _mix(below, above, weight):
    return below + (above - below) * weight[..., None]


def _image(rgba):
    return Image.fromarray((np.clip(rgba, 0, 1) * 255 + 0.5).astype(np.uint8), "RGBA")


def _bled(image):
    """Gives clear pixels near an edge its colour, so that scaling leaves no dark fringe."""
    pixels = np.array(image)
    clear = pixels[..., 3] == 0
    if clear.any() and not clear.all():
        distance, nearest = ndimage.distance_transform_edt(clear, return_indices=True)
        pixels[..., :3] = pixels[(*nearest,)][..., :3] * (distance <= 4)[..., None]
    return Image.fromarray(pixels, "RGBA")
