"""Draws every flat picture. Each module's pictures() yields pairs of a resource path and a canvas."""

from pathlib import Path

import controls
import effects
import homecoming
import interlude
import letters
import logos
import tutorial
import windows

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def main():
    for module in (controls, windows, logos, letters, homecoming, effects, tutorial, interlude):
        for path, canvas in module.pictures():
            canvas.export(ASSETS / path)


if __name__ == "__main__":
    main()
