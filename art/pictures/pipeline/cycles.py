"""Runs Cycles on the scene as it stands and reads back its passes."""

import contextlib
import fcntl
import os
import tempfile
from pathlib import Path

import bpy
import OpenImageIO

# Small and draft renders are over quickly, so they do not wait for their turn.
LEAST_SAMPLES_TO_QUEUE = 6_000_000


def render(resolution, box, samples, transparent):
    """The passes, by name, of the pixels in `box` (left, top, right, bottom) of a frame."""
    scene = bpy.context.scene
    _configure(scene, samples, transparent)
    _frame(scene.render, resolution, box)
    work = (box[2] - box[0]) * (box[3] - box[1]) * samples
    with tempfile.TemporaryDirectory() as folder:
        scene.render.filepath = f"{folder}/passes.exr"
        with _turn() if work >= LEAST_SAMPLES_TO_QUEUE else contextlib.nullcontext():
            bpy.ops.render.render(write_still=True)
        return _read_passes(scene.render.filepath)


@contextlib.contextmanager
def _turn():
    """Lets one large render at a time have the machine, however many builds are running."""
    with open(Path(tempfile.gettempdir()) / f"tesk-render-{os.getuid()}.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


def _configure(scene, samples, transparent):
    scene.render.engine = "CYCLES"
    scene.render.film_transparent = transparent
    scene.render.use_compositing = scene.render.use_sequencer = False
    file = scene.render.image_settings
    file.file_format, file.color_depth, file.exr_codec = "OPEN_EXR_MULTILAYER", "32", "NONE"

    cycles = scene.cycles
    cycles.samples, cycles.use_adaptive_sampling, cycles.use_denoising = samples, False, False
    cycles.max_bounces, cycles.diffuse_bounces, cycles.glossy_bounces = 6, 2, 2
    cycles.transmission_bounces, cycles.transparent_max_bounces = 6, 12
    cycles.caustics_reflective = cycles.caustics_refractive = False
    cycles.sample_clamp_indirect, cycles.blur_glossy = 3, 1
    cycles.filter_width = 1.4
    cycles.film_transparent_glass = True
    cycles.use_auto_tile = False

    layer = bpy.context.view_layer
    layer.use_pass_z = layer.use_pass_normal = True
    for kind in ("diffuse", "glossy", "transmission"):
        for part in ("color", "direct", "indirect"):
            setattr(layer, f"use_pass_{kind}_{part}", True)


def _frame(settings, resolution, box):
    width, height = resolution
    left, top, right, bottom = box
    settings.resolution_x, settings.resolution_y, settings.resolution_percentage = width, height, 100
    settings.use_border = settings.use_crop_to_border = True
    # Blender rounds the border down; the quarter pixel keeps it from losing a row.
    settings.border_min_x, settings.border_max_x = ((x + 0.25) / width for x in (left, right))
    settings.border_min_y, settings.border_max_y = ((height - y + 0.25) / height for y in (bottom, top))


def _read_passes(path):
    file = OpenImageIO.ImageInput.open(path)
    names = OpenImageIO.ImageBuf(path).nativespec().channelnames
    pixels = file.read_image("float")
    file.close()
    channels = {}
    for index, name in enumerate(names):
        _, render_pass, channel = name.split(".")
        channels.setdefault(render_pass, []).append(("RGBAXYZ".index(channel), index))
    return {name: pixels[..., [index for _, index in sorted(found)]] for name, found in channels.items()}
