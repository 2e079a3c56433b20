"""What the hints and the help pages draw over pictures of the game."""

import io

import cairo
from canvas import GOLD, INK, faded


def lay(c, image, left, top, width, height):
    """Stretches a PIL image over a rectangle of the canvas."""
    file = io.BytesIO()
    image.save(file, "png", compress_level=0)
    file.seek(0)
    c.save()
    c.translate(left, top)
    c.scale(width / image.width, height / image.height)
    c.set_source_surface(cairo.ImageSurface.create_from_png(file))
    c.get_source().set_extend(cairo.EXTEND_PAD)
    c.get_source().set_filter(cairo.FILTER_BEST)
    c.rectangle(0, 0, image.width, image.height)
    c.fill()
    c.restore()


def ring(c, x, y, radius, width=1.8):
    """Gold with a dark edge, so that it shows on snow as well as on brick."""
    c.circle(x, y, radius).stroked(faded(INK, 0.7), width + 1.6)
    c.circle(x, y, radius).stroked(GOLD, width)
