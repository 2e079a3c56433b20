"""Fire, snow and water."""

from catalogue import SMALL, SOLID, effect, loop
from dsp import fitted, mix
from mastering import ROOM, crossfaded, placed
from models import CARD, CAST_IRON, DYING, TIN
from models import air, bounce, flame, grains, scrape, snow, strike, water

EVEN = (1, 1)


@effect(SOLID)
def match_sound():
    """A strike, the flare of the head, and the small flame that is left."""
    return mix(
        (0, 0.8, scrape(CARD, 0.15, 1500, 8000, (0.3, 0.8, 1, 0.2), bumps=400)),
        (0.13, 0.7, grains(0.2, 300, 1000, 7000, DYING, size=0.004)),
        (0.16, 0.9, air(0.75, (4200, 2600, 1700), (0, 1, 0.7, 0.3, 0.1, 0), 2.2)),
        (0.2, 0.3, flame(1.4, (0, 1, 0.5, 0.3, 0.15, 0))),
        (0.6, 0.12, grains(0.9, 14, 1500, 6000, DYING)),
    )


def _stove_loop(x, seconds):
    return crossfaded(fitted(placed(x, ROOM, 0.2), seconds + 1), seconds)


# The stove plays the roar at 0.02 to 0.05 and the crackle at 0.2 to 0.4, so both files are loud.
# Their lengths differ so that the pair seldom repeats.
@loop(-16, "use/{}.wav")
def fire1():
    return _stove_loop(flame(8, EVEN), 7)


@loop(-27, "use/{}.wav")
def fire2():
    embers = mix(
        (0, 0.09, flame(12, EVEN)),
        (0, 0.03, air(12, (3000, 4200, 2600, 3600), EVEN)),
        (0, 0.3, grains(12, 55, 1200, 8000, EVEN, size=0.004)),
        (0, 1, grains(12, 5, 500, 4000, EVEN, size=0.014)),
    )
    return _stove_loop(embers, 11)


@effect(SMALL)
def snow_sound():
    """The can of snow is set on the stove."""
    return mix(
        (0, 0.8, bounce(TIN, 0.05, 2, 2000)),
        (0, 0.4, strike(CAST_IRON, 2500)),
        (0.02, 0.7, snow(0.35, DYING)),
    )


@effect(SOLID)
def snow_sound2():
    """The can scoops up snow."""
    return mix(
        (0, 1, snow(0.6, (0.4, 1, 0.7, 0.9, 0.3, 0))),
        (0.03, 0.12, scrape(TIN, 0.45, 700, 4500)),
        (0.66, 0.5, snow(0.14, DYING)),
    )


@effect(SOLID)
def hotwater_sosogu_sound():
    """Hot water runs over the ice for 1.6 s; the ice cracks and steams."""
    return mix(
        (0, 1, water(1.6, 230, 450, 3200, (0.4, 1, 0.9, 1, 0.7, 0.1))),
        (0.05, 0.5, water(1.2, 9, 220, 420, EVEN)),
        (0.25, 0.13, air(2.1, (4500, 6000, 5000))),
        (0.5, 0.6, grains(1.4, 6, 1500, 5000, EVEN, size=0.015)),
    )


@effect(SOLID)
def hotwater_taosu_sound():
    """The can tips over and spills; the steam drifts off."""
    return mix(
        (0, 0.8, bounce(TIN, 0.15, 4, 3500)),
        (0.12, 1, water(0.9, 330, 300, 3000, DYING)),
        (0.14, 0.35, air(0.4, (1800, 900), (0, 1, 0.4, 0.1, 0))),
        (0.25, 0.13, air(2.1, (5500, 4200), (0, 1, 0.6, 0.25, 0))),
    )
