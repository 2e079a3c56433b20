"""Renders the states of one view, each at most once, and hands out crops of them."""

from dataclasses import dataclass

import bpy
import numpy as np

from kit import stage
from pipeline import cycles, develop
from pipeline.denoise import denoise

# Content units rendered around a crop, so that the denoiser and the glow see past its edge.
MARGIN = 8


@dataclass(frozen=True)
class Quality:
    scale: float  # pixels to the content unit
    share_of_samples: float


FINAL = Quality(3, 1)
DRAFT = Quality(1.5, 0.4)


@dataclass
class Shot:
    """The pixels in `box` (left, top, right, bottom): screen colours with straight alpha, and depths."""

    box: tuple
    rgba: np.ndarray
    depth: np.ndarray

    def holds(self, box):
        return all(self.box[i] <= box[i] and box[i + 2] <= self.box[i + 2] for i in (0, 1))

    def crop(self, box):
        left, top = self.box[:2]
        window = np.s_[box[1] - top : box[3] - top, box[0] - left : box[2] - left]
        return Shot(box, self.rgba[window], self.depth[window])


class Shoot:
    def __init__(self, view, quality):
        self.view = view
        self.scale = quality.scale
        self.samples = max(4, round(view.samples * quality.share_of_samples))
        self.resolution = self.pixels(view.canvas)
        self._shots = {}

    def pixels(self, lengths):
        return tuple(int(length * self.scale + 0.5) for length in lengths)

    def box(self, rect):
        left, top, width, height = self.pixels(rect)
        if (
            min(rect[:2]) < 0
            or left + width > self.resolution[0] + 1
            or top + height > self.resolution[1] + 1
        ):
            raise ValueError(f"{rect} is not inside the canvas of {self.view.name}")
        # Rounding may push a rectangle that ends at the canvas's edge one pixel past it.
        left, top = min(left, self.resolution[0] - width), min(top, self.resolution[1] - height)
        return left, top, left + width, top + height

    def widen(self, box, units):
        margin = round(units * self.scale)
        right, bottom = (min(side + margin, limit) for side, limit in zip(box[2:], self.resolution))
        return max(box[0] - margin, 0), max(box[1] - margin, 0), right, bottom

    def take(self, state, box, transparent=False, only=(), masked_by=()):
        state = {**self.view.defaults, **state}
        shots = self._shots.setdefault(repr((sorted(state.items()), transparent, only, masked_by)), [])
        shot = next((each for each in shots if each.holds(box)), None)
        if shot is None:
            stage.clear(self.view.canvas)
            self.view.build(**state)
            if only:
                _isolate(only, masked_by)
            shot = self._expose(self.widen(box, MARGIN), transparent)
            shots.append(shot)
        return shot.crop(box)

    def _expose(self, box, transparent):
        passes = cycles.render(self.resolution, box, self.samples, transparent)
        alpha = np.clip(passes["Combined"][..., 3:], 0, 1)
        light = denoise(passes) * 2**self.view.exposure
        light = develop.glow(light / np.maximum(alpha, 0.02), self.scale)
        light = light * develop.vignette(self.resolution, box, self.view.vignette)
        return Shot(box, np.dstack([develop.to_screen(light), alpha]), passes["Depth"][..., 0])


def _isolate(only, masked_by):
    things = bpy.context.scene.objects
    if not any(stage.has_tag(thing, only) for thing in things):
        raise ValueError(f"no object is tagged {only}")
    for thing in things:
        if stage.has_tag(thing, only):
            continue
        if stage.has_tag(thing, masked_by):
            thing.is_holdout = True
        else:
            thing.visible_camera = False
