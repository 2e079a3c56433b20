"""Pictures of the running game, taken through the driver from a prepared save."""

import functools
import json
import shutil
import subprocess
import tempfile
from pathlib import Path

from canvas import PIXELS_PER_UNIT
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
SCREEN = 480, 320


DRIVER = ROOT / "build/tesk-run-script"


@functools.cache
def _wordless_driver():
    """The driver beside a resource folder whose texts are all empty, so that the game shows no words.

    The game reads its resources from the folder beside its program, and it knows only its own languages: a
    stored language that it lacks is detected again. So the program is copied beside such a folder, in which
    everything but the texts is the real one.
    """
    folder = Path(tempfile.mkdtemp(prefix="wordless-"))
    shutil.copy2(DRIVER, folder)
    assets = folder / "assets"
    assets.mkdir()
    for entry in (ROOT / "assets").iterdir():
        if entry.name != "text":
            (assets / entry.name).symlink_to(entry)
    (assets / "text").mkdir()
    for table in (ROOT / "assets/text").glob("*.json"):
        empty = dict.fromkeys(json.loads(table.read_text()), "")
        (assets / "text" / table.name).write_text(json.dumps(empty))
    return folder / DRIVER.name


def _play(scene, flags, commands, language="en"):
    """Without a scene, the game stays on the title. With no language, it shows no words."""
    save = dict(flags, continue_scene=f"scene.escape.{scene or '_main'}")
    resume = ["touch continue", "settle"] if scene else []
    setting = {"select_language": language or "en"}
    header = [f"# save: {json.dumps(save)}", f"# setting: {json.dumps(setting)}"]
    script = "\n".join([*header, "settle", *resume, *commands, "state", ""])
    driver = DRIVER if language else _wordless_driver()
    result = subprocess.run([driver], input=script, text=True, capture_output=True)
    if result.returncode:
        raise SystemExit(result.stderr)
    return json.loads(result.stdout)


def screenshot(scene, flags, commands, language="en"):
    """With the language None, the game shows no words."""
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
