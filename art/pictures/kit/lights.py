"""Lamps and sky. Each lamp adds noise to the whole picture, so a set does best with two to four."""

import math

import bpy
from mathutils import Vector

WARM = (1.0, 0.56, 0.24)
SOFT = (1.0, 0.9, 0.78)
WHITE = (1.0, 1.0, 1.0)
COLD = (0.66, 0.8, 1.0)


def area(at, towards, watts, size=1.0, colour=WHITE, spread=180):
    """A soft panel, `size` metres square or (width, height), that the camera does not see."""
    lamp = _lamp("AREA", at, watts, colour, Vector(towards) - Vector(at))
    lamp.data.shape = "RECTANGLE"
    lamp.data.size, lamp.data.size_y = size if isinstance(size, tuple) else (size, size)
    lamp.data.spread = math.radians(spread)
    return lamp


def point(at, watts, radius=0.04, colour=WARM):
    lamp = _lamp("POINT", at, watts, colour)
    lamp.data.shadow_soft_size = radius
    return lamp


def spot(at, towards, watts, angle=45, blend=0.6, radius=0.05, colour=WHITE):
    lamp = _lamp("SPOT", at, watts, colour, Vector(towards) - Vector(at))
    lamp.data.spot_size, lamp.data.spot_blend = math.radians(angle), blend
    lamp.data.shadow_soft_size = radius
    return lamp


def sun(direction, strength, softness=5, colour=WHITE):
    """Parallel light travelling along `direction`, from a disc `softness` degrees wide."""
    lamp = _lamp("SUN", (0, 0, 0), strength, colour, Vector(direction))
    lamp.data.angle = math.radians(softness)
    return lamp


def sky(above=COLD, below=None, strength=1.0):
    """What surrounds the set: linear colours, graded from below the horizon to above it."""
    world = bpy.context.scene.world = bpy.data.worlds.new("sky")
    world.use_nodes = True
    world.cycles.sampling_method = "NONE"
    nodes, link = world.node_tree.nodes, world.node_tree.links.new
    direction, height, grade, ramp = (
        nodes.new(f"ShaderNode{kind}") for kind in ("TexCoord", "SeparateXYZ", "MapRange", "ValToRGB")
    )
    grade.inputs["From Min"].default_value, grade.inputs["From Max"].default_value = -0.3, 0.6
    for stop, colour in zip(ramp.color_ramp.elements, (below or above, above)):
        stop.color = (*colour, 1)
    link(direction.outputs["Generated"], height.inputs[0])
    link(height.outputs["Z"], grade.inputs["Value"])
    link(grade.outputs[0], ramp.inputs[0])
    link(ramp.outputs[0], nodes["Background"].inputs["Color"])
    nodes["Background"].inputs["Strength"].default_value = strength


def studio(camera, subject=(0, 0, 0), strength=1.0):
    """Key, rim and sky for one object shown alone, whatever its size."""
    subject = Vector(subject)
    reach = (camera.position - subject).length
    for offset, watts, colour in (((-0.8, 0.9, 0.8), 42, SOFT), ((1.1, 0.5, -0.5), 26, COLD)):
        at = subject + camera.rotation @ Vector(offset) * reach
        area(at, subject, watts * strength * reach**2, reach, colour)
    sky((0.9, 0.93, 1.0), (0.16, 0.13, 0.11), 0.7 * strength)


def _lamp(kind, at, energy, colour, direction=None):
    data = bpy.data.lights.new("lamp", kind)
    data.energy, data.color = energy, colour
    lamp = bpy.data.objects.new("lamp", data)
    lamp.location, lamp.visible_camera = at, False
    if direction is not None:
        lamp.rotation_euler = direction.to_track_quat("-Z", "Y").to_euler()
    bpy.context.scene.collection.objects.link(lamp)
    return lamp
