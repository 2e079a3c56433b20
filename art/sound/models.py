"""Physical models: bodies that ring, and the ways of striking, rubbing, crushing and pouring things.

An `effort` is a list of levels spread evenly over the action; `hardness` is the frequency above which
a contact passes little energy (felt 500 Hz, a knuckle 2000 Hz, steel 12000 Hz).
"""

from dataclasses import dataclass

import numpy as np
from scipy.signal import fftconvolve

from dsp import band, chance, curve, cycles, decay, duration, faded, fitted, lowpass, mix, noise, pitched
from dsp import samples, shaped, steady, swept, times, tone, unit, wander

SWELL = (0, 0.8, 1, 0.7, 0)
HELD = (0, 1, 1, 1, 1, 1, 1, 0)
DYING = (1, 0.55, 0.25, 0.1, 0)


@dataclass(frozen=True)
class Body:
    """A solid with `count` modes between two frequencies, the lowest of which rings for `ring` seconds."""

    lowest: float
    highest: float
    count: int
    ring: float
    damping: float = 0.5  # how much sooner the high modes die
    grain: float = 0.6  # the share of modes too dense to tell apart

    def modes(self):
        # A body keeps its modes from sound to sound, so that a lid opens and shuts in one voice.
        own = np.random.RandomState(int(self.lowest * self.count))
        places = (np.arange(self.count) + own.uniform(-0.45, 0.45, self.count)) / self.count
        return self.lowest * (self.highest / self.lowest) ** (np.abs(places) ** 0.8)

    def _dying(self, hertz, haste=1):
        return decay(self.ring, self.ring * (self.lowest / hertz) ** self.damping / haste)

    def response(self):
        """The ring after an ideal tap at a random spot."""
        phase = 2 * np.pi * times(self.ring)
        modal = sum(chance.normal() * np.sin(f * phase) * self._dying(f) for f in self.modes())
        edges = np.geomspace(self.lowest, min(2 * self.highest, 17000), 7)
        dense = sum(
            steady(band(noise(self.ring), low, high)) * self._dying(high, haste=2)
            for low, high in zip(edges, edges[1:])
        )
        return unit(unit(modal) + self.grain * unit(dense))


FLOOR = Body(75, 2200, 30, 0.22, grain=1.0)
OAK_DOOR = Body(62, 2600, 36, 0.38, grain=0.9)
DRAWER = Body(150, 3600, 26, 0.2, grain=0.9)
WOODEN_BOX = Body(230, 4200, 20, 0.16)
FRAME = Body(120, 3200, 22, 0.18, grain=1.0)
BOOK = Body(110, 1500, 14, 0.1, grain=1.8)
CARD = Body(480, 5000, 12, 0.05, grain=1.5)
BAKELITE = Body(750, 7500, 14, 0.045, damping=0.3, grain=0.9)
LATCH = Body(1100, 9500, 16, 0.08, damping=0.3)
LOCK = Body(520, 7500, 22, 0.13, damping=0.3)
KEY = Body(2500, 11000, 7, 0.4, damping=0.3, grain=0.25)
LINK = Body(1350, 9000, 8, 0.15, damping=0.25, grain=0.4)
SPRING = Body(310, 4200, 26, 0.4, damping=0.2, grain=0.1)
TIN = Body(430, 7500, 26, 0.5, damping=0.25, grain=0.3)
PLATE = Body(340, 7000, 16, 0.9, damping=0.25, grain=0.25)
STEEL_BOX = Body(190, 6000, 44, 0.75, damping=0.25, grain=0.35)
CABINET = Body(115, 5200, 52, 1.0, damping=0.27, grain=0.35)
CAST_IRON = Body(260, 5200, 18, 0.45, damping=0.22, grain=0.45)
IRON_BAR = Body(295, 6800, 9, 1.3, damping=0.22, grain=0.25)
STEEL_DOOR = Body(58, 4200, 70, 1.7, damping=0.27, grain=0.45)
CABIN = Body(48, 3400, 90, 2.4, damping=0.27, grain=0.45)


def strike(body, hardness=9000):
    return faded(unit(lowpass(body.response(), hardness)), 0.0003, 0.01)


def knocks(body, *hits, hardness=9000):
    """Several impacts on one body, each (time, force)."""
    return mix(*((when, force, strike(body, hardness)) for when, force in hits))


def bounce(body, gap, count=4, hardness=9000):
    """An impact and its ever quicker, ever weaker rebounds."""
    starts = gap * (1 - 0.68 ** np.arange(count)) / (1 - 0.68)
    return knocks(body, *zip(starts, 0.52 ** np.arange(count)), hardness=hardness)


def latch(body=LATCH, gap=0.04):
    """A catch that rides over its edge, snaps home and chatters once."""
    return knocks(body, (0, 0.45), (gap, 1), (gap + 0.013, 0.3))


def ratchet(body, seconds, rate, hardness=9000):
    """A pawl over `rate` teeth a second."""
    starts = np.arange(0, seconds, 1 / rate)
    hits = [(start + chance.uniform(0, 0.08 / rate), chance.uniform(0.55, 1)) for start in starts]
    return knocks(body, *hits, hardness=hardness)


def _scatter(seconds, rate, effort):
    """Random (time, force) events, most of them weak, the first one at once."""
    starts = np.append(0, chance.uniform(0, seconds, round(seconds * rate)))
    forces = np.interp(starts, np.linspace(0, seconds, len(effort)), effort)
    return list(zip(starts, forces * chance.uniform(0.3, 1, len(starts)) ** 2))


def jingle(body, seconds, rate, effort=SWELL, spread=0.2):
    """Many loose pieces of slightly different sizes knocking together."""
    pieces = [pitched(strike(body), 1 + chance.uniform(-spread, spread)) for _ in range(16)]
    events = _scatter(seconds, rate, effort)
    return unit(mix(*((when, force, pieces[chance.randint(16)]) for when, force in events)))


def _through(body, force, direct):
    """A continuous force as heard through a body, with a share that reaches the ear directly."""
    response = body.response()
    rung = fftconvolve(force, response * decay(body.ring, body.ring))
    both = mix((0, 1 - direct, unit(rung)), (0, direct, unit(force)))
    return both * 0.7 / np.percentile(np.abs(both), 99)


def scrape(body, seconds, low, high, effort=SWELL, bumps=70):
    """One surface dragged over another, catching on `bumps` rough spots a second."""
    friction = band(noise(seconds), low, high) * np.exp(0.5 * wander(seconds, bumps))
    return _through(body, shaped(friction, effort), direct=0.4)


def creak(body, seconds, slips, effort=SWELL):
    """Stick and slip: the rate of `slips` makes a groan below 100 a second and a squeal above 400."""
    rate = curve(seconds, slips) * np.exp(0.035 * wander(seconds, 22) + 0.02 * wander(seconds, 300))
    tension = cycles(rate) % 1
    # A rounded release keeps fast slips from aliasing.
    release = np.exp(-(((tension - 0.5) / (rate * 6e-5)) ** 2))
    force = band(release, 250, 5000) * np.exp(0.35 * wander(seconds, 30))
    return _through(body, shaped(force, effort), direct=0.12)


def air(seconds, centres, effort=SWELL, octaves=1.6):
    """Moving air, cloth or bristles: noise whose colour follows `centres`."""
    return shaped(steady(swept(noise(seconds), curve(seconds, centres), octaves)), effort)


def grains(seconds, rate, low, high, effort=SWELL, size=0.008):
    """Tiny fractures, each of its own colour: paper, snow, embers."""
    kinds = []
    for centre in np.geomspace(low, high, 24):
        ring = size * chance.uniform(0.5, 2)
        kinds.append(unit(band(noise(ring + 0.01) * decay(ring + 0.01, ring), centre / 1.6, centre * 1.6)))
    events = _scatter(seconds, rate, effort)
    return unit(mix(*((when, force, kinds[chance.randint(24)]) for when, force in events)))


def paper(seconds, crumple, effort=SWELL):
    """A sheet that slides, and buckles `crumple` times a second."""
    slide = air(seconds, (1700, 3200, 2200), effort, 2.2) * np.exp(0.5 * wander(seconds, 25))
    return mix((0, 0.3, slide), (0, 1, grains(seconds, crumple, 800, 7500, effort)))


def snow(seconds, effort=SWELL):
    """Cold snow being packed: it breaks in small avalanches."""
    crunch = grains(seconds, 1500, 450, 5000, effort, size=0.005)
    crunch = unit(crunch * np.exp(0.6 * wander(duration(crunch), 45)))
    return mix((0, 1, crunch), (0, 0.5, grains(seconds, 130, 160, 700, effort, size=0.025)))


def water(seconds, rate, low, high, effort=SWELL):
    """Bubbles, each a short ring that rises in pitch as it nears the surface, over the splash."""
    layers = []
    for when, force in _scatter(seconds, rate, effort):
        hertz = low * (high / low) ** chance.uniform()
        life = 0.012 + 32 / hertz
        bubble = tone(curve(life, (hertz, hertz * chance.uniform(1.1, 1.7)))) * decay(life, life)
        layers.append((when, force * (low / hertz) ** 0.4, faded(bubble, 0.002, 0.002)))
    return mix((0, 1, unit(mix(*layers))), (0, 0.3, grains(seconds, 4 * rate, 1500, 8000, effort, 0.004)))


def flame(seconds, effort):
    """The fluttering breath of a fire."""
    roar = band(noise(seconds), 70, 650) * np.exp(0.3 * wander(seconds, 9) + 0.15 * wander(seconds, 1))
    return shaped(steady(roar), effort)


def motor(seconds, speed):
    """A geared electric motor; `speed` is a curve from 0 to 1."""
    pace = curve(seconds, speed) * (1 + 0.006 * wander(seconds, 5))
    hum = tone(20 + 35 * pace, (0.5, 1, 0.6, 0.7, 0.3, 0.4, 0.15, 0.2, 0.1, 0.1))
    gears = tone(90 + 430 * pace, (1, 0.35, 0.2)) * (1 + 0.4 * tone(11 * pace))
    brushes = band(noise(seconds), 300, 2200) * (1 + 0.4 * tone(55 * pace))
    return steady(steady(hum) + 0.45 * steady(gears) + 0.4 * steady(brushes)) * pace


def tine(hertz, ring=1.0):
    """One tooth of a music box's comb: a clamped bar with its far, short overtone."""
    phase = 2 * np.pi * hertz * times(ring)
    partials = ((1, 1, 1), (2, 0.1, 0.5), (6.27, 0.16, 0.14))
    note = sum(level * np.sin(ratio * phase) * decay(ring, ring * life) for ratio, level, life in partials)
    return mix((0, 1, faded(note, 0.001, 0.02)), (0, 0.12, strike(WOODEN_BOX)))


def static(seconds):
    """A radio between stations: hiss, mains buzz and sparks."""
    hiss = steady(band(noise(seconds), 400, 6000)) * np.exp(0.3 * wander(seconds, 35))
    buzz = steady(band(cycles(np.full(samples(seconds), 55.0)) % 1, 150, 3000))
    sparks = fitted(grains(seconds, 45, 600, 7000, (1, 1), size=0.004), seconds)
    return hiss + 0.4 * buzz + 0.9 * sparks
