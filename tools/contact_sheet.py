"""Contact sheets of the running game: one frame for each new combination of pictures that a script shows.

The game is deterministic, so a script is played twice: once to find its moments, and once to shoot them.
"""

import argparse
import json
import re
import subprocess
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

COLUMNS, ROWS = 3, 4
CONTROLS = "/(mini|itemPanel|UI)/"  # a change in these alone makes no new frame
CAPTION_HEIGHT = 20
GLANCE_MS = 200  # after a touch, for the comment and the item bar to get out of the way


def split_script(path):
    """The header comments, and the commands that make something happen."""
    lines = [line.strip() for line in path.read_text().splitlines()]
    header = [line for line in lines if line.startswith("#")]
    commands = [line for line in lines if line and not re.match(r"#|expect|state|shot", line)]
    return header, [f"{line}\nwait {GLANCE_MS}" if line.startswith("touch") else line for line in commands]


def play(runner, lines):
    result = subprocess.run([runner], input="\n".join(lines) + "\n", text=True, capture_output=True)
    if result.returncode:
        raise SystemExit(result.stderr[-2000:])
    return [json.loads(line) for line in result.stdout.splitlines()]


def add_shots(commands, states, options, seen):
    """Yields the commands, and a caption wherever a shot is due."""
    before, scene = {"ms": 0}, ""
    for command, state in zip(commands, states):
        # A strip is named after the scene that it starts in: a cut-scene often ends in another one.
        started_in, scene = scene, (state["scene"] or "").split(".")[-1]
        wanted = re.search(options.scenes, scene) or re.search(options.scenes, started_in)
        elapsed = state["ms"] - before["ms"]
        if options.every and wanted and command.split()[0] in ("wait", "settle") and elapsed:
            for done in range(0, elapsed, options.every):
                step = min(options.every, elapsed - done)
                yield f"wait {step}", f"{started_in or scene} +{done + step} ms"
        else:
            look = (scene, tuple(p["path"] for p in state["pictures"] if not re.search(CONTROLS, p["path"])))
            is_new = not state["blocked"] and look not in seen and re.search(options.scenes, scene)
            if is_new:
                seen.add(look)
            yield command, f"{scene}: {command.splitlines()[0]}" if is_new else None
        before = state


def shoot(script, options, folder, seen):
    """Plays one script, and gives its frames as (file, caption)."""
    header, commands = split_script(script)
    states = play(options.runner, header + [line for command in commands for line in (command, "state")])
    lines, frames = list(header), []
    for command, caption in add_shots(commands, states, options, seen):
        lines.append(command)
        if caption:
            frames.append((Path(tempfile.mkdtemp(dir=folder)) / "frame.png", caption))
            lines.append(f"shot {frames[-1][0]}" + (" outlines" if options.outlines else ""))
    play(options.runner, lines)
    return frames


def lay_out(frames, width, path):
    height = width * 2 // 3
    rows = -(-len(frames) // COLUMNS)
    sheet = Image.new("RGB", (COLUMNS * width, rows * (height + CAPTION_HEIGHT)))
    font = ImageFont.truetype("DejaVuSans.ttf", 14)
    for index, (file, caption) in enumerate(frames):
        x, y = index % COLUMNS * width, index // COLUMNS * (height + CAPTION_HEIGHT)
        sheet.paste(Image.open(file).resize((width - 2, height), Image.LANCZOS), (x, y + CAPTION_HEIGHT))
        ImageDraw.Draw(sheet).text((x + 4, y + 2), caption, font=font, fill="yellow")
    sheet.save(path, quality=90)
    print(path)


def main():
    parser = argparse.ArgumentParser(prog="contact-sheet", description=__doc__.splitlines()[0])
    parser.add_argument("runner", help=argparse.SUPPRESS)
    parser.add_argument("scripts", nargs="+", type=Path)
    parser.add_argument("--to", type=Path, default=Path("build/sheets"), help="the folder for the sheets")
    parser.add_argument("--scenes", default="", help="only the scenes whose names match this pattern")
    parser.add_argument("--outlines", action="store_true", help="frame and name what can be touched")
    parser.add_argument("--every", type=int, metavar="MS", help="also shoot this often while time passes")
    parser.add_argument("--width", type=int, default=667, help="of one frame, in pixels")
    options = parser.parse_args()

    options.to.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        seen = set()
        frames = [frame for script in options.scripts for frame in shoot(script, options, folder, seen)]
        for number, first in enumerate(range(0, len(frames), COLUMNS * ROWS), 1):
            lay_out(frames[first : first + COLUMNS * ROWS], options.width, options.to / f"{number:02}.jpg")


if __name__ == "__main__":
    main()
