"""What moves: the sheets of the spinner and the sparkle, and the textures that the emitters tint."""

import numpy as np

import glyphs
from canvas import BLACK, GOLD, IVORY, WHITE, Canvas, faded, noise, radial

SPINNER_CELL = 128
SPINNER_CORNERS = [
    *((x, y) for y in (2, 132, 262, 392) for x in (2, 132, 262)),
    *((2, y) for y in (522, 652, 782)),
    (132, 522),
    (262, 522),
    (132, 652),
]
SPARKLE_CELL = 50
SPARKLE_CORNERS = [(2, 2), (2, 54), (54, 2)]


def spinner_sheet():
    """A light runs round a snowflake, which turns by one arm in each round. Cells are shown at half size."""
    c = Canvas(512, 1024, density=1.5)
    count = len(SPINNER_CORNERS)
    for frame, (left, top) in enumerate(SPINNER_CORNERS):
        centre = left + SPINNER_CELL / 2, top + SPINNER_CELL / 2
        with c.at(*centre, 2.6, turn=60 * frame / count):
            glyphs.snowflake(c, IVORY)
        for age in range(count):
            glow = (1 - age / count) ** 2
            with c.at(*centre, turn=360 * (frame - age) / count):
                c.circle(0, -50, 2.4 + 3 * glow).filled(faded(GOLD, 0.2 + 0.8 * glow))
    return c


def sparkle_sheet():
    """The first frame stays on show between bursts, so it is a glint in its own right."""
    c = Canvas(128, 128)
    for (left, top), size in zip(SPARKLE_CORNERS, (0.55, 0.8, 1)):
        with c.at(left + SPARKLE_CELL / 2, top + SPARKLE_CELL / 2, size):
            c.circle(0, 0, 20).filled(radial(0, 0, 20, faded(GOLD, 0.9), faded(GOLD, 0.25), faded(GOLD, 0)))
            for turn in range(0, 360, 45):
                with c.at(0, 0, 0.5 if turn % 90 else 1, turn):
                    c.polygon((-4, 0), (-1, -3, -0.8, -10, 0, -24), (0.8, -10, 1, -3, 4, 0)).filled(WHITE)
    return c


def _texture(pixels):
    """A square canvas, with coordinates that run from -1 to 1 across it."""
    c = Canvas(2, 2, density=pixels / 2)
    x, y = c.grid()
    return c, x - 1, y - 1


def _falloff(radius):
    return np.clip(1 - radius**2, 0, 1) ** 2


def flake(lumpiness, seed):
    c, x, y = _texture(48)
    radius = np.hypot(x, y)
    return c.wash(WHITE, 1.7 * _falloff(radius * (1.15 + lumpiness * noise(c.shape, 5, seed).clip(-1, 2))))


def puff(seed):
    c, x, y = _texture(128)
    wisps = 0.6 + 0.2 * noise(c.shape, (12, 7), seed) + 0.08 * noise(c.shape, 3.5, seed + 1)
    return c.wash(WHITE, _falloff(np.hypot(x, y)) * wisps)


def tongue():
    """A flame that tapers upwards in a slight S."""
    c, x, y = _texture(96)
    breadth = 0.06 + 0.25 * (y + 1)
    bend = 0.09 * (1 - y) * np.sin(4 * y)
    return c.wash(WHITE, 1.4 * _falloff(np.hypot((x - bend) / breadth, y)))


def static(pixels, patch):
    """Black and white grains smeared along scan lines: a soft patch, or a sheet that covers the screen."""
    c, x, y = _texture(pixels)
    grains = noise(c.shape, (0.4, 1.1), 1)
    strength = np.clip(0.7 + 0.25 * noise((pixels, 1), 1, 2) + 0.2 * noise((pixels, 1), 9, 3), 0.1, 1.2)
    if patch:
        strength = strength * np.minimum(1, 2 * _falloff(x) * _falloff(y))
    # A few levels are enough for grain, and keep the file small.
    levels = np.round(4 * strength * np.sign(grains) * np.clip(np.abs(grains) - 0.5, 0, 0.9)) / 4
    return c.wash(BLACK, -levels).wash(WHITE, levels)


def pictures():
    yield "gen/Spinner/spinnerSprite.png", spinner_sheet()
    yield "sprite/spriteKirakira.png", sparkle_sheet()
    textures = {
        "snow": flake(0.08, 1),
        "snow2": flake(0.05, 2),
        "steam2": puff(3),
        "steam3": puff(7),
        "danro": puff(11),
        "danro2": tongue(),
        "noise": static(768, patch=False),
        "noise2": static(128, patch=True),
    }
    for name, canvas in textures.items():
        yield f"particle/{name}.png", canvas
