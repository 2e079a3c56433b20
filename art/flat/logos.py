"""Everything lettered or emblazoned: the title's logo and entries, the endings, the splash and the icon."""

from math import asin, pi

import numpy as np
from scipy import ndimage

import emblem
import glyphs
from canvas import (
    BLACK,
    BRASS,
    DISPLAY_SERIF,
    FROST,
    GOLD,
    INK,
    IVORY,
    SEPIA,
    TEAL,
    WHITE,
    WINE,
    Canvas,
    faded,
    horizontal,
    noise,
    radial,
    vertical,
)

NIGHT = (0.10, 0.19, 0.33)
BLOOD = (0.80, 0.20, 0.16)


def _lowered(field, pixels):
    return ndimage.shift(field, (pixels, 0), order=1)


def _emboss(c, depth):
    """Lights what has been drawn from the upper left, as if it were cast in metal."""
    height = ndimage.gaussian_filter(c.coverage(), depth * c.density)
    down, across = np.gradient(height * depth * c.density)
    light = 2.4 * down + 1.6 * across
    c.tint(IVORY, light).tint(SEPIA, -light)


def _settle_snow(c, depth):
    """Heaps snow on each edge that faces the sky and has nothing over it."""
    solid = c.coverage()
    down, across = np.gradient(ndimage.gaussian_filter(solid, 1.5))
    facing_up = (down > 0.08) & (down > 0.9 * np.abs(across))
    sheltered = np.cumsum(solid, axis=0) > 3 * c.density
    pixels = depth * c.density
    heap = ndimage.gaussian_filter((facing_up & ~sheltered).astype(float), (pixels * 0.5, pixels * 0.42))
    heap *= 1 + 0.22 * noise(c.shape, pixels * 0.9, 5)
    snow = np.clip((_lowered(heap, -pixels * 0.15) * pixels - 1.25) * 3.5, 0, 1)
    c.tint(INK, 0.5 * ndimage.gaussian_filter(_lowered(snow, pixels * 0.3), 1.5))
    c.wash(FROST, snow).wash(WHITE, snow * ndimage.gaussian_filter(_lowered(snow, -pixels * 0.3), 1.5))


def _icicles(c, *icicles):
    for x, y, length in icicles:
        c.polygon((x - 1.3, y), (x + 1.3, y), (x, y + length)).filled(vertical(y, y + length, WHITE, FROST))


def title_logo():
    """Brass letters under snow, standing with the house on the open book."""
    c = Canvas(300, 150)
    brass = vertical(20, 112, GOLD, GOLD, BRASS)
    for letter, x, baseline, size in (
        ("T", 18, 113, 138),
        ("e", 82, 110, 112),
        ("s", 127, 114.5, 112),
        ("k", 164, 109, 112),
    ):
        c.lettering(letter, x, baseline, size, face=DISPLAY_SERIF).filled(brass, keep=True).stroked(
            brass, 1.8
        )
    _emboss(c, 0.8)
    _settle_snow(c, 3.6)
    _icicles(c, (37, 29, 9), (41.5, 29, 15), (46, 29, 6), (79, 29, 7), (84, 29, 12))
    emblem.fir(c, 270, 119.5, 42)
    emblem.house(c, 246, 114.5, 1.1)
    emblem.fir(c, 226, 116.5, 20)
    emblem.open_book(c, 150, 119, 136, 9)
    c.halo(INK, 0.9, 1.3, drop=0.8).halo(BLACK, 6, 1.1, drop=1)
    emblem.snowfall(c, 108, 10, 175, 58, 30, seed=4)
    with c.at(249, 42, 0.85, turn=12):
        glyphs.snowflake(c, faded(WHITE, 0.9))
    return c


def title_entry(text, left, pressed):
    """The pressed picture is shown over the other, so their letters must coincide."""
    c = Canvas(200, 40)
    paint = GOLD if pressed else IVORY
    c.lettering(text, left + 17, 28, 27, tracking=0.7).filled(paint, keep=True).stroked(paint, 0.25)
    c.diamond(left + 5, 21, 3.4).filled(GOLD if pressed else BRASS)
    if pressed:
        return c.halo(GOLD, 2.5, 1.1)
    return c.halo(INK, 0.8, 1.6, drop=0.5).halo(BLACK, 4, 1.3)


def _crack(c, paint):
    c.line((-11, -3), (-4, 2), (-1, -6), (3, 7), (6, -1), (11, 2)).stroked(paint, 1.5)


def _sun(c, paint):
    c.circle(0, 0, 5).filled(paint)
    for turn in range(0, 360, 30):
        with c.at(0, 0, turn=turn):
            c.polygon((-1.1, -6.8), (1.1, -6.8), (0, -10 if turn % 60 else -12.5)).filled(paint)


def _cartouche(c, margin):
    """A label with scooped corners, around the origin of a picture of 320 by 80."""
    x, y, scoop = 153, 34, 8 + margin
    c.new_sub_path()
    reach = asin(margin / scoop)
    for quarter, corner in enumerate([(x, -y), (x, y), (-x, y), (-x, -y)]):
        c.arc_negative(*corner, scoop, (quarter + 2) * pi / 2 - reach, (quarter + 1) * pi / 2 + reach)
    c.close_path()
    return c


def ending_logo(width, text, light, dark, ground, sign, shown=None):
    """On a dark label, since two of the endings are bright. It keeps within the width that is shown."""
    c = Canvas(width, width / 4)
    shown = shown or width
    with c.at(shown / 2, c.height / 2, shown / 320):
        _cartouche(c, 0).filled(vertical(-34, 34, faded(ground, 0.9), faded(INK, 0.9)), keep=True)
        c.stroked(dark, 1.1)
        _cartouche(c, 3).stroked(faded(dark, 0.6), 0.4)
        paint = vertical(-22, 6, light, light, dark)
        c.lettering(text, 0, 5, 34, anchor=0.5, tracking=2.5, face=DISPLAY_SERIF)
        c.filled(paint, keep=True).stroked(paint, 0.6)
        for mirrored in (False, True):
            with c.at(0, 18.5, mirrored=mirrored):
                c.polygon((19, -0.7), (125, 0), (19, 0.7)).filled(horizontal(19, 140, dark, faded(dark, 0.2)))
                c.diamond(15, 0, 2).filled(dark)
        with c.at(0, 18.5, 0.7):
            sign(c, light)
    return c.halo(BLACK, 2, 0.5, drop=0.8)


def splash():
    c = Canvas(320, 320)
    c.inset(0).filled(BLACK)
    c.circle(160, 132, 82).filled(radial(160, 150, 110, NIGHT, NIGHT, INK), keep=True).stroked(BRASS, 1.2)
    c.circle(160, 132, 85.5).stroked(faded(BRASS, 0.6), 0.5)
    emblem.snowfall(c, 104, 74, 112, 76, 40, seed=2)
    with c.at(160, 132):
        emblem.emblem(c)
    return c.lettering("TESK", 160, 258, 30, anchor=0.5, tracking=9, face=DISPLAY_SERIF).filled(IVORY)


def icon():
    c = Canvas(128, 128, density=2)
    c.inset(4, 24).filled(vertical(0, 128, INK, NIGHT, NIGHT), keep=True).stroked(BRASS, 2.2)
    emblem.snowfall(c, 14, 14, 100, 56, 26, seed=2)
    with c.at(64, 66, 0.84):
        emblem.emblem(c)
    return c


def consent_logo():
    c = Canvas(180, 38)
    with c.at(55, 19, 1.2):
        glyphs.shield(c, IVORY)
    return c.lettering("TESK", 75, 27, 23, tracking=2).filled(IVORY)


def pictures():
    yield "img/logo.png", title_logo()
    # The game places the second entry one unit further right than the first.
    for name, text, left in (("continue", "Continue", 9), ("start", "New Game", 8)):
        yield f"img/UI/menu_{name}.png", title_entry(text, left, False)
        yield f"img/UI/menu_{name}1.png", title_entry(text, left, True)
    # This one starts at the middle of the screen and runs past its right edge.
    yield "img/UI/logo_badend.png", ending_logo(320, "BAD END", BLOOD, WINE, BLACK, _crack, shown=226)
    yield "img/UI/logo_normalend.png", ending_logo(280, "NORMAL END", WHITE, FROST, NIGHT, glyphs.snowflake)
    yield "img/UI/logo_trueend.png", ending_logo(320, "TRUE END", IVORY, GOLD, TEAL, _sun)
    yield "SplashScreen.png", splash()
    yield "icon.png", icon()
    yield "gen/gdpr/pubmesh.png", consent_logo()
