"""Declares views: a function that builds a set in some state, and the picture files cut from it.

A state is the function's keyword arguments. Paths are relative to assets/img. Rectangles are
(left, top, width, height) in content units.
"""

import inspect
from dataclasses import dataclass
from typing import Callable, Optional

SCREEN = (480, 320)


@dataclass(eq=False)
class Output:
    """One picture file. `kind` is the name of the View method that declared it."""

    view: "View"
    kind: str
    path: str
    rect: tuple
    state: dict
    beneath: Optional[dict] = None
    fade: Optional[float] = None
    within: Optional[tuple] = None
    only: tuple = ()
    masked_by: tuple = ()
    size: Optional[tuple] = None
    finish: Optional[Callable] = None

    @property
    def has_alpha(self):
        return self.path.endswith(".png")


class View:
    """A set seen by one camera.

    Every declaration takes the state as keywords, and optionally `size`, the file's size in content
    units where that is not the rectangle's, and `finish`, a function from PIL image to PIL image.
    """

    def __init__(self, build, canvas, samples, exposure, vignette):
        self.build = build
        self.name = build.__name__
        self.module = build.__module__
        self.canvas = canvas
        self.samples = samples
        self.exposure = exposure
        self.vignette = vignette
        self.outputs = []
        self.touch_areas = {}
        parameters = inspect.signature(build).parameters.values()
        self.defaults = {each.name: each.default for each in parameters if each.default is not each.empty}

    def picture(self, path, rect=None, **state):
        """The whole canvas, or a plain crop. A PNG is clear where the set is empty or has a hole."""
        self._add("picture", path, rect, state)

    def overlay(self, path, rect, over=None, fade=None, within=None, **changes):
        """The state `over` with `changes` made, to be drawn on top of the state `over`.

        Light and shadow fade out over the last `fade` units. A PNG is clear where nothing changed.
        Where a smaller overlay must later cover this one, name its rectangle as `within`.
        """
        beneath = over or {}
        self._add("overlay", path, rect, {**beneath, **changes}, beneath=beneath, fade=fade, within=within)

    def lamp(self, path, rect, over=None, fade=None, **changes):
        """An overlay of light, with a wide fade. A PNG only adds light, so it suits any state beneath."""
        beneath = over or {}
        self._add("lamp", path, rect, {**beneath, **changes}, beneath=beneath, fade=fade)

    def cutout(self, path, rect, only, masked_by=(), **state):
        """The objects tagged `only`, lit by the set but alone on transparency.

        Objects tagged `masked_by` hide what lies behind them. Either may be a tuple of tags.
        """
        self._add("cutout", path, rect, state, only=_tags(only), masked_by=_tags(masked_by))

    def icon(self, path, size, **state):
        """The whole canvas trimmed to what is in it and centred in `size`."""
        self._add("icon", path, None, {**state, "size": size})

    def hotspots(self, **rects):
        """Rectangles for --outlines to draw; a fifth number turns one clockwise about its top left."""
        self.touch_areas.update(rects)

    def _add(self, kind, path, rect, state, **options):
        size, finish = state.pop("size", None), state.pop("finish", None)
        inspect.signature(self.build).bind_partial(**state)
        rect = tuple(rect or (0, 0, *self.canvas))
        self.outputs.append(Output(self, kind, path, rect, state, size=size, finish=finish, **options))


def view(build=None, *, canvas=SCREEN, samples=14, exposure=0.0, vignette=None):
    """Makes a View of a function: `@view` or `@view(canvas=(300, 200), samples=32, exposure=0.5)`.

    `vignette` is the share of light lost in the corners; by default only a full screen has one.
    """
    if vignette is None:
        vignette = 0.3 if canvas == SCREEN else 0.0

    def declare(function):
        return View(function, canvas, samples, exposure, vignette)

    return declare(build) if build else declare


def _tags(names):
    return (names,) if isinstance(names, str) else tuple(names)
