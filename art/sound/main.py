"""Renders the sounds into assets/sound/, then measures all the files and fails if one is faulty."""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import audit
import effects  # noqa: F401 (importing enters the recipes in the catalogue)
import files
import music  # noqa: F401
import sheets
from catalogue import SOUNDS


def build(name):
    sound = SOUNDS[name]
    x = sound.render()
    files.write(sound.path, x)
    # A decoder that kept the encoder's padding would put a gap into every loop.
    if files.read(sound.path).shape[-1] != x.shape[-1]:
        raise ValueError(f"{sound.path} does not decode to the length that was written")


def main():
    parser = argparse.ArgumentParser(prog="art/sound/build", description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help="render only these; by default all")
    parser.add_argument("--sheets", type=Path, metavar="DIR", help="also draw contact sheets there")
    options = parser.parse_args()
    if unknown := set(options.names) - set(SOUNDS):
        parser.error(f"no recipe for {', '.join(sorted(unknown))}")

    with ProcessPoolExecutor(max_workers=4) as pool:
        list(pool.map(build, options.names or reversed(SOUNDS)))

    decoded = {name: files.read(sound.path) for name, sound in SOUNDS.items()}
    if options.sheets:
        sheets.write(options.sheets, decoded | audit.summed_timelines(decoded))
    if faults := audit.faults(decoded):
        sys.exit("\n".join(faults))
    print(f"{len(decoded)} files are in order")


if __name__ == "__main__":
    main()
