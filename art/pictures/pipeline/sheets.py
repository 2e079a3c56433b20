"""Contact sheets: each output of a view laid over what the game draws beneath it."""

import math
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

TILE_SCALE = 1.5
TILES_PER_SHEET = 9
BACKDROP = (70, 60, 76, 255)
FONT = "DejaVuSans.ttf"


def write(outputs, folder, stem, outlines):
    """Writes sheets of the outputs, whose files are in `folder`, and returns their paths."""
    tiles = [_tile(output, folder, outlines) for output in outputs if (folder / output.path).exists()]
    stem.parent.mkdir(parents=True, exist_ok=True)
    paths = []
    for start in range(0, len(tiles), TILES_PER_SHEET):
        paths.append(Path(f"{stem}-{len(paths) + 1}.jpg" if paths else f"{stem}.jpg"))
        _grid(tiles[start : start + TILES_PER_SHEET]).save(paths[-1], quality=90, subsampling=0)
    return paths


def _layers(output):
    """The outputs that show the state beneath an output, lowest first, and the output itself."""
    if output.beneath is None:
        return [output]
    view = output.view
    beneath = {**view.defaults, **output.beneath}
    earlier = view.outputs[: view.outputs.index(output)]
    for each in earlier:
        if each.kind == "overlay" and each.state == output.beneath:
            return [*_layers(each), output]
    shown = [
        each
        for each in earlier
        if each.kind in ("picture", "overlay")
        and all(beneath.get(key) == each.state[key] for key in each.state)
    ]
    return [*(shown or earlier[:1]), output]


def _tile(output, folder, outlines):
    alone = output.kind == "icon"
    tile = Image.new("RGBA", _scaled(output.view.canvas), BACKDROP)
    for layer in _layers(output):
        if (folder / layer.path).exists():
            left, top, *size = _scaled((20, 20, *layer.size) if alone else layer.rect)
            picture = Image.open(folder / layer.path).convert("RGBA").resize(size, Image.LANCZOS)
            tile.alpha_composite(picture, (left, top))

    draw = ImageDraw.Draw(tile)
    if outlines:
        for rect in output.view.touch_areas.values():
            _outline(draw, "yellow", *rect)
        others = output.view.outputs if output.kind == "picture" else [output]
        for each in others:
            _outline(draw, "cyan", *each.rect)
    font = ImageFont.truetype(FONT, 13)
    draw.text(
        (4, tile.height - 18), Path(output.path).name, "white", font, stroke_width=2, stroke_fill="black"
    )
    return tile


def _outline(draw, colour, left, top, width, height, turn=0):
    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    corners = ((0, 0), (width, 0), (width, height), (0, height))
    draw.polygon(
        [_scaled((left + x * cos - y * sin, top + x * sin + y * cos)) for x, y in corners], None, colour
    )


def _scaled(lengths):
    return tuple(int(length * TILE_SCALE + 0.5) for length in lengths)


def _grid(tiles):
    columns = math.ceil(math.sqrt(len(tiles)))
    width, height = (max(tile.size[axis] for tile in tiles) + 4 for axis in (0, 1))
    sheet = Image.new("RGB", (columns * width, math.ceil(len(tiles) / columns) * height))
    for index, tile in enumerate(tiles):
        sheet.paste(tile, (index % columns * width, index // columns * height))
    return sheet
