"""Draws the pictures that show the game itself. Each module's pictures() yields paths and canvases."""

import help_pages
import hints
from draw_all import ASSETS
from game import ROOT, screenshot

README_SIZE = 720, 480
README_SHOTS = {
    "title": (None, {}, ["wait 2000"]),
    "door": ("_main", {"light_switch1": 1, "light_switch6": 1}, []),
    "cabinet": ("main_b", {"light_switch2": 1, "light_switch3": 1}, []),
    "item": ("main_d", {"item": [4, 1, 7]}, ["select 7", "touch icon7", "wait 500"]),
}


def main():
    for module in (hints, help_pages):
        for path, canvas in module.pictures():
            canvas.export(ASSETS / path)
    folder = ROOT / "docs" / "screenshots"
    folder.mkdir(exist_ok=True)
    for name, shot in README_SHOTS.items():
        screenshot(*shot).resize(README_SIZE).save(folder / f"{name}.jpg", quality=88)


if __name__ == "__main__":
    main()
