"""Turns the views into picture files: rendering, denoising, cutting, and the command that runs it all."""

import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[1]
ROOT = SOURCES.parents[1]
FINALS = ROOT / "assets" / "img"
CACHE = ROOT / ".cache" / "pictures"


def report(line):
    """Tells the user something; standard output belongs to Blender's progress."""
    print(line, file=sys.stderr, flush=True)
