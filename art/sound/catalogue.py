"""The list of sound files. A recipe enters it through `@effect` or `@loop` and is named after its file."""

import zlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import mastering
from dsp import chance

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sound"

# The families of effects, by their loudest moment in dBFS.
SOFT = -28  # heard hundreds of times: footsteps and buttons
SMALL = -24  # things that fit in a hand
SOLID = -21  # furniture, lids, levers and running machines
HEAVY = -17  # doors, blows and turns of the story


@dataclass(frozen=True)
class Sound:
    path: Path
    recipe: Callable
    level: float
    loops: bool = False
    seconds: float | None = None

    def render(self):
        chance.seed(zlib.crc32(self.path.stem.encode()))
        if self.loops:
            return mastering.endless(self.recipe(), self.level)
        return mastering.one_shot(self.recipe(), self.level, self.seconds)


SOUNDS: dict[str, Sound] = {}


def _entry(file, **settings):
    def enter(recipe):
        path = FOLDER / file.format(recipe.__name__)
        SOUNDS[path.stem] = Sound(path, recipe, **settings)
        return recipe

    return enter


def effect(level, file="use/{}.wav", seconds=None):
    return _entry(file, level=level, seconds=seconds)


def loop(level, file="bgm/{}.mp3"):
    """`level` is the mean loudness; the recipe returns exactly one turn of the loop."""
    return _entry(file, level=level, loops=True)
