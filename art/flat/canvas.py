"""The interface's palette, and a Cairo context measured in content units that can blur and save itself."""

from contextlib import contextmanager
from math import pi, radians, tau

import cairo
import numpy as np
from PIL import Image
from scipy import ndimage

PIXELS_PER_UNIT = 3
BLEED_PIXELS = 4
SERIF = "EB Garamond 08"
DISPLAY_SERIF = "EB Garamond 12"

BLACK = (0, 0, 0)
WHITE = (1, 1, 1)
INK = (0.055, 0.08, 0.095)
SLATE = (0.13, 0.20, 0.22)
TEAL = (0.16, 0.34, 0.35)
IVORY = (0.97, 0.94, 0.86)
PAPER = (0.94, 0.90, 0.80)
SEPIA = (0.42, 0.30, 0.16)
BRASS = (0.78, 0.62, 0.33)
GOLD = (1.0, 0.84, 0.48)
FROST = (0.72, 0.83, 0.94)
WINE = (0.55, 0.10, 0.09)


def faded(colour, alpha):
    return (*colour[:3], alpha)


def _with_stops(gradient, colours):
    for index, colour in enumerate(colours):
        gradient.add_color_stop_rgba(index / (len(colours) - 1), *(*colour, 1)[:4])
    return gradient


def vertical(top, bottom, *colours):
    return _with_stops(cairo.LinearGradient(0, top, 0, bottom), colours)


def horizontal(left, right, *colours):
    return _with_stops(cairo.LinearGradient(left, 0, right, 0), colours)


def radial(x, y, radius, *colours):
    return _with_stops(cairo.RadialGradient(x, y, 0, x, y, radius), colours)


def noise(shape, blur, seed):
    """Smooth noise with a mean of 0 and a deviation of 1; the blur is in pixels."""
    field = ndimage.gaussian_filter(np.random.default_rng(seed).normal(size=shape), blur, mode="wrap")
    return (field - field.mean()) / field.std()


class Canvas(cairo.Context):
    """A transparent picture. Wherever a method takes a paint, a colour or a gradient will do."""

    def __new__(cls, width, height, density=PIXELS_PER_UNIT):
        size = round(width * density), round(height * density)
        return super().__new__(cls, cairo.ImageSurface(cairo.FORMAT_ARGB32, *size))

    def __init__(self, width, height, density=PIXELS_PER_UNIT):
        self.width, self.height, self.density = width, height, density
        self.shape = self.get_target().get_height(), self.get_target().get_width()
        self.scale(density, density)
        self.set_line_cap(cairo.LINE_CAP_ROUND)
        self.set_line_join(cairo.LINE_JOIN_ROUND)

    @contextmanager
    def at(self, x, y, scale=1, turn=0, mirrored=False):
        """Moves the origin for the length of a with block; the turn is in degrees, clockwise."""
        matrix = self.get_matrix()
        self.translate(x, y)
        self.rotate(radians(turn))
        self.scale(-scale if mirrored else scale, scale)
        yield
        self.set_matrix(matrix)

    def centred(self, scale=1, turn=0, mirrored=False):
        return self.at(self.width / 2, self.height / 2, scale, turn, mirrored)

    # Paths. Each returns the canvas, so that a fill or a stroke can follow on the same line.

    def circle(self, x, y, radius):
        self.new_sub_path()
        self.arc(x, y, radius, 0, tau)
        return self

    def bow(self, x, y, radius, start, end):
        self.new_sub_path()
        self.arc(x, y, radius, radians(start), radians(end))
        return self

    def box(self, left, top, width, height, radius=0):
        near_x, far_x = left + radius, left + width - radius
        near_y, far_y = top + radius, top + height - radius
        self.new_sub_path()
        for quarter, corner in enumerate(
            [(far_x, far_y), (near_x, far_y), (near_x, near_y), (far_x, near_y)]
        ):
            self.arc(*corner, radius, quarter * pi / 2, (quarter + 1) * pi / 2)
        self.close_path()
        return self

    def inset(self, margin, radius=0):
        return self.box(margin, margin, self.width - 2 * margin, self.height - 2 * margin, radius)

    def line(self, start, *steps):
        """A step of two numbers is a straight line, one of six a Bezier curve."""
        self.move_to(*start)
        for step in steps:
            (self.line_to if len(step) == 2 else self.curve_to)(*step)
        return self

    def polygon(self, *steps):
        self.line(*steps).close_path()
        return self

    def diamond(self, x, y, radius):
        return self.polygon((x - radius, y), (x, y - radius), (x + radius, y), (x, y + radius))

    def lettering(self, text, x, baseline, size, anchor=0.0, tracking=0.0, face=SERIF):
        """The anchor is the fraction of the text's width that lies left of x."""
        self.select_font_face(face)
        self.set_font_size(size)
        options = cairo.FontOptions()
        options.set_hint_metrics(cairo.HINT_METRICS_OFF)
        options.set_hint_style(cairo.HINT_STYLE_NONE)
        self.set_font_options(options)
        advances = [self.text_extents(letter).x_advance + tracking for letter in text]
        x -= anchor * (sum(advances) - tracking)
        for letter, advance in zip(text, advances):
            self.move_to(x, baseline)
            self.text_path(letter)
            x += advance
        return self

    # Painting.

    def use(self, paint):
        if isinstance(paint, cairo.Pattern):
            self.set_source(paint)
        else:
            self.set_source_rgba(*paint)

    def filled(self, paint, keep=False):
        self.use(paint)
        (self.fill_preserve if keep else self.fill)()
        return self

    def stroked(self, paint, width, keep=False):
        self.use(paint)
        self.set_line_width(width)
        (self.stroke_preserve if keep else self.stroke)()
        return self

    def wash(self, paint, coverage, operator=cairo.OPERATOR_OVER):
        """Paints through an array that holds a coverage from 0 to 1 for each pixel."""
        mask = cairo.ImageSurface(cairo.FORMAT_A8, *self.shape[::-1])
        rows = np.ndarray((self.shape[0], mask.get_stride()), np.uint8, mask.get_data())
        rows[:, : self.shape[1]] = np.rint(np.clip(coverage, 0, 1) * 255)
        mask.mark_dirty()
        self.save()
        self.use(paint)
        self.set_operator(operator)
        self.identity_matrix()
        self.mask_surface(mask)
        self.restore()
        return self

    def covered(self, colours):
        """Replaces every pixel from an array of RGB from 0 to 1."""
        target = np.ndarray((*self.shape, 4), np.uint8, self.get_target().get_data())
        target[..., 2::-1], target[..., 3] = np.rint(np.clip(colours, 0, 1) * 255), 255
        self.get_target().mark_dirty()
        return self

    def tint(self, paint, coverage):
        """Like wash, but only where something has been drawn."""
        return self.wash(paint, coverage, cairo.OPERATOR_ATOP)

    def halo(self, colour, blur, strength, drop=0):
        """Lays a shadow or a glow under everything drawn so far."""
        spread = ndimage.gaussian_filter(self.coverage(), blur * self.density, mode="constant")
        spread = ndimage.shift(spread, (drop * self.density, 0), order=1)
        return self.wash(colour, spread * strength * self._edge_fade(1.5 * blur), cairo.OPERATOR_DEST_OVER)

    def _edge_fade(self, reach):
        """Falls to 0 at the border, so that a halo never shows where its picture ends."""
        x, y = self.grid()
        distance = np.minimum(np.minimum(x, self.width - x), np.minimum(y, self.height - y))
        return np.sin(np.clip(distance / reach, 0, 1) * pi / 2) ** 2

    # Pixels.

    def grid(self):
        """The x and the y of every pixel's centre, in units."""
        y, x = (np.indices(self.shape) + 0.5) / self.density
        return x, y

    def coverage(self):
        return self._premultiplied()[..., 3] / 255

    def _premultiplied(self):
        self.get_target().flush()
        return np.ndarray((*self.shape, 4), np.uint8, self.get_target().get_data())[..., [2, 1, 0, 3]]

    def image(self):
        """Straight alpha, with colour bled under the transparent edges so that filtering leaves no fringe."""
        pixels = self._premultiplied()
        alpha = pixels[..., 3]
        if alpha.min() == 255:
            return Image.fromarray(pixels).convert("RGB")
        colour = np.rint(pixels[..., :3] * 255.0 / np.maximum(alpha, 1)[..., None]).clip(0, 255)
        distance, nearest = ndimage.distance_transform_edt(alpha == 0, return_indices=True)
        colour = colour[tuple(nearest)] * (distance <= BLEED_PIXELS)[..., None]
        return Image.fromarray(np.dstack([colour.astype(np.uint8), alpha]))

    def export(self, path):
        path.parent.mkdir(parents=True, exist_ok=True)
        options = {"quality": 92, "subsampling": 0} if path.suffix == ".jpg" else {}
        self.image().save(path, optimize=True, **options)
