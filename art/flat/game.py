"""Pictures of the running game, taken through the driver from a prepared save."""

import json
import subprocess
import tempfile
from pathlib import Path

from canvas import PIXELS_PER_UNIT
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
SCREEN = 480, 320


def _play(scene, flags, commands, language="en"):
    """Without a scene, the game stays on the title."""
    save = dict(flags, continue_scene=f"scene.escape.{scene or '_main'}")
    resume = ["touch continue", "settle"] if scene else []
    header = [f"# save: {json.dumps(save)}", f"# setting: {json.dumps({'select_language': language})}"]
    script = "\n".join([*header, "settle", *resume, *commands, "state", ""])
    result = subprocess.run([ROOT / "build/tesk-run-script"], input=script, text=True, capture_output=True)
    if result.returncode:
        raise SystemExit(result.stderr)
    return json.loads(result.stdout)


def screenshot(scene, flags, commands, language="en"):
    """In a language that the game does not have, it shows no words."""
    with tempfile.NamedTemporaryFile(suffix=".png") as file:
        _play(scene, flags, [*commands, f"shot {file.name}"], language)
        return Image.open(file.name).convert("RGB")


def resource(path):
    return Image.open(ROOT / "assets" / path).convert("RGBA")


def view(scene, flags, commands):
    """The scene as the game puts it together, but with none of the controls over it."""
    image = Image.new("RGB", [side * PIXELS_PER_UNIT for side in SCREEN])
    for picture in _play(scene, flags, commands)["pictures"]:
        if picture["path"].startswith("img/scene/"):
            left, top, *size = (
                round(picture[key] * PIXELS_PER_UNIT) for key in ("left", "top", "width", "height")
            )
            layer = resource(picture["path"]).resize(size, Image.LANCZOS)
            image.paste(layer, (left, top), layer.getchannel("A").point(lambda a: a * picture["alpha"]))
    return image
