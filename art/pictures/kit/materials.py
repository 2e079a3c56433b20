"""The house's materials. Each is a function, made once per set of arguments, and costs one texture lookup.

Colours are sRGB "#rrggbb". Patterns lie on the UV map that `shapes` gives every mesh (metres, grain along u);
`scale` above 1 makes a pattern finer, and `wear` runs from 0 (new) to 1 (mostly gone), edges first.
"""

import hashlib

import bpy

from kit import textures


def srgb(colour):
    """The channels of "#rrggbb" from 0 to 1, as Cairo takes them."""
    return [int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)]


def linear(colour, gain=1.0):
    """The linear RGBA of "#rrggbb"."""
    channels = srgb(colour)
    return (
        *(min(1, gain * (c / 12.92 if c < 0.04045 else ((c + 0.055) / 1.055) ** 2.4)) for c in channels),
        1,
    )


class _Graph:
    """A material's node tree, written as nested calls: inputs are sockets or constants, by index or name."""

    def __init__(self, name):
        self.material = bpy.data.materials.new(name)
        self.material.use_nodes = True
        self.tree = self.material.node_tree
        self.shader = self.tree.nodes["Principled BSDF"]

    def feed(self, node, inputs):
        for key, value in inputs.items():
            if isinstance(value, bpy.types.NodeSocket):
                self.tree.links.new(value, node.inputs[key])
            else:
                node.inputs[key].default_value = value

    def node(self, kind, inputs=None, **settings):
        node = self.tree.nodes.new("ShaderNode" + kind)
        for key, value in settings.items():
            setattr(node, key, value)
        self.feed(node, inputs or {})
        return node.outputs

    def mix(self, amount, first, second, blend="MIX"):
        return self.node("MixRGB", {0: amount, 1: first, 2: second}, blend_type=blend)[0]

    def remap(self, value, low, high, to_low=0.0, to_high=1.0):
        return self.node("MapRange", {0: value, 1: low, 2: high, 3: to_low, 4: to_high})[0]

    def shade(self, **inputs):
        self.feed(self.shader, {key.replace("_", " "): value for key, value in inputs.items()})

    def output(self, shader):
        self.feed(self.tree.nodes["Material Output"], {0: shader})


def _once(build):
    """Looks the material up in Blender's own data, so that the cache goes when the scene is reset."""

    def cached(*args, **kwargs):
        name = f"{build.__name__}-{hashlib.sha1(repr((args, kwargs)).encode()).hexdigest()[:10]}"
        if name not in bpy.data.materials:
            build(_Graph(name), *args, **kwargs)
        return bpy.data.materials[name]

    cached.__doc__ = build.__doc__
    return cached


@_once
def surface(
    graph,
    pattern,
    dark,
    light,
    tile=(1, 1),
    scale=1,
    rough=0.6,
    metal=0,
    under=None,
    wear=0,
    edge=0.25,
    bump=0,
):
    """A pattern of `textures` coloured from dark to light, `tile` metres large, worn through to `under`.

    Colours are linear here. `edge` is how much sooner bevels wear, and `bump` the relief in metres.
    """
    image = bpy.data.images.load(str(textures.pattern(pattern)), check_existing=True)
    image.colorspace_settings.name = "Non-Color"
    repeat = (scale / tile[0], scale / tile[1], 1)
    place = graph.node("VectorMath", {0: graph.node("TexCoord")["UV"], 1: repeat}, operation="MULTIPLY")[0]
    tone, worn, height = graph.node("SeparateColor", {0: graph.node("TexImage", {0: place}, image=image)[0]})
    colour = graph.mix(graph.remap(tone, 0.15, 0.85), dark, light)
    if under and wear:
        bevel = graph.node("Attribute", attribute_name="edge")["Fac"]
        exposed = graph.node("Math", {0: bevel, 1: edge, 2: worn}, operation="MULTIPLY_ADD")[0]
        colour = graph.mix(graph.remap(exposed, 0.82 - 0.55 * wear, 0.94 - 0.55 * wear), colour, under)
    if pattern == "wood":
        colour = graph.mix(1, colour, graph.node("ObjectInfo")["Color"], "MULTIPLY")
    roughness = graph.remap(worn, 0.1, 0.8, rough * 0.8, min(1, rough * 1.25))
    graph.shade(
        Base_Color=colour, Roughness=roughness, Metallic=metal, Specular=0.4 if rough < 0.75 else 0.15
    )
    if bump:
        graph.shade(Normal=graph.node("Bump", {"Height": height, "Distance": bump / scale})[0])


def _tinted(pattern, colour, contrast, tile, under=None, **settings):
    shades = linear(colour, 1 - contrast), linear(colour, 1 + contrast)
    return surface(pattern, *shades, tile=(tile, tile), under=under and linear(under), **settings)


def wood(dark, light, scale=1, rough=0.45, wear=0.12):
    """Grained timber; every board gets a tint of its own."""
    return surface(
        "wood", linear(dark), linear(light), (1.7, 0.55), scale, rough, under=linear(light, 1.2), wear=wear
    )


def oak(scale=1, **finish):
    return wood("#4d301b", "#a67a4e", scale, **finish)


def dark_wood(scale=1, **finish):
    return wood("#24150d", "#63412a", scale, **finish)


def pine(scale=1, **finish):
    return wood("#8a6238", "#d6b584", scale, **{"rough": 0.65, **finish})


def grey_wood(scale=1, **finish):
    """Bare, weathered boards."""
    return wood("#3d342d", "#918473", scale, **{"rough": 0.8, **finish})


def paint(colour, wear=0.2, scale=1, rough=0.45):
    """Paint on wood: the grain shows through, and the edges are rubbed."""
    shades = linear(colour, 0.78), linear(colour, 1.2)
    return surface("wood", *shades, (1.7, 0.55), scale, rough, under=linear("#7d6c55"), wear=wear)


def teal(wear=0.2, scale=1):
    return paint("#33666b", wear, scale)


def plaster(colour="#cbc7be", scale=1, bump=0):
    return _tinted("mottle", colour, 0.14, 2.2, scale=scale, rough=0.9, bump=bump)


def painted_steel(colour="#56696a", wear=0.25, scale=1, under="#3a302a", rough=0.4):
    return _tinted("mottle", colour, 0.2, 0.8, under, wear=wear, scale=scale, rough=rough)


def metal(colour, rough=0.3, tarnish="#4a4038", wear=0.1, scale=1):
    """Bare, scratched metal, tarnished in blots but not on its edges."""
    return _tinted(
        "brushed", colour, 0.28, 0.35, tarnish, wear=wear, edge=-0.3, scale=scale, rough=rough, metal=0.9
    )


def iron(wear=0.3, scale=1):
    return _tinted("grit", "#47474b", 0.45, 0.4, "#6b625c", wear=wear, scale=scale, rough=0.5, metal=0.7)


def steel(rough=0.3, wear=0.1, scale=1):
    return metal("#c2c6cb", rough, "#7c7873", wear, scale)


def brass(rough=0.32, wear=0.25, scale=1):
    return metal("#cf9f56", rough, "#8c6f36", wear, scale)


def gilt(scale=1):
    return metal("#e6b056", 0.38, "#94682a", 0.35, scale)


def copper(scale=1):
    return metal("#c67c55", 0.35, "#5f5a44", 0.25, scale)


def rust(scale=1):
    return _tinted("grit", "#7d4323", 0.6, 0.3, "#3b2b24", wear=0.6, scale=scale, rough=0.85, bump=0.001)


def brick(colour="#7c4a3a", mortar="#77716a", scale=1, rough=0.8):
    """Courses of 225 x 75 mm. They follow the grain, so give a tall wall grain="x"."""
    return _tinted(
        "masonry", colour, 0.6, 1.8, mortar, wear=0.6, edge=0, scale=scale, rough=rough, bump=0.008
    )


@_once
def streaked(graph, pattern, dark, light, under, wear=0.3, damp=0.6, tile=0.6, rough=0.6, bump=0):
    """A surface down which water has run, darker and glossier where it is `damp`.

    The streaks are laid in the world, so they cross joints. Each loose piece of a mesh has its own shade.
    """

    def look_up(name, place, repeat):
        image = bpy.data.images.load(str(textures.pattern(name)), check_existing=True)
        image.colorspace_settings.name = "Non-Color"
        scaled = graph.node("VectorMath", {0: place, 1: repeat}, operation="MULTIPLY")[0]
        return graph.node("SeparateColor", {0: graph.node("TexImage", {0: scaled}, image=image)[0]})

    geometry = graph.node("NewGeometry")
    x, y, z = graph.node("SeparateXYZ", {0: geometry["Position"]})
    upright = graph.node("CombineXYZ", {0: graph.node("Math", {0: x, 1: y})[0], 1: z})[0]
    wet = graph.remap(look_up("mottle", upright, (0.2, 0.022, 1))[2], 0.4, 0.85, 0, damp)
    tone, worn, height = look_up(pattern, graph.node("TexCoord")["UV"], (1 / tile, 1 / tile, 1))
    bevel = graph.node("Attribute", attribute_name="edge")["Fac"]
    exposed = graph.node("Math", {0: bevel, 1: 0.22, 2: worn}, operation="MULTIPLY_ADD")[0]
    colour = graph.mix(geometry["Random Per Island"], linear(dark), linear(light))
    colour = graph.mix(graph.remap(exposed, 0.82 - 0.55 * wear, 0.96 - 0.55 * wear), colour, linear(under))
    colour = graph.mix(1, colour, graph.remap(tone, 0.1, 0.9, 0.5, 1.45), "MULTIPLY")
    graph.shade(
        Base_Color=graph.mix(wet, colour, (0.2, 0.2, 0.16, 1), "MULTIPLY"),
        Roughness=graph.remap(wet, 0, 1, rough, rough * 0.45),
        Specular=0.3,
    )
    if bump:
        graph.shade(Normal=graph.node("Bump", {"Height": height, "Distance": bump})[0])


def stone(colour="#8a8781", scale=1):
    return _tinted("grit", colour, 0.45, 0.9, scale=scale, rough=0.8, bump=0.004)


def concrete(colour="#8f8e8a", scale=1):
    return _tinted("grit", colour, 0.28, 1.6, scale=scale, rough=0.9)


def paper(colour="#e4d9bd", scale=1):
    return _tinted("mottle", colour, 0.13, 0.35, scale=scale, rough=0.85)


def leather(colour="#5c2a1e", wear=0.25, scale=1):
    return _tinted("grit", colour, 0.4, 0.22, "#8a6444", wear=wear, scale=scale, rough=0.5, bump=0.0004)


def cloth(colour="#8c8371", scale=1):
    return _tinted("weave", colour, 0.4, 0.25, scale=scale, rough=0.95)


def string(colour="#c9b387"):
    return cloth(colour, 3)


def plastic(colour, rough=0.35):
    return _tinted("brushed", colour, 0.1, 0.3, rough=rough)


def rubber(colour="#1d1d1f"):
    return plastic(colour, 0.7)


def snow(scale=1):
    return _tinted("grit", "#e6edf7", 0.05, 1.5, scale=scale, rough=0.8, bump=0.012)


@_once
def plain(graph, colour, rough=0.6, metal=0, alpha=1):
    """One even colour, for ink, gaps and things too small to show a pattern."""
    graph.shade(Base_Color=linear(colour), Roughness=rough, Metallic=metal, Alpha=alpha, Specular=0.25)


@_once
def glass(graph, colour="#f2f8f8", rough=0.04, haze=0.03):
    """See-through without refraction, so that light passes and nothing turns noisy. `haze` clouds it."""
    facing = graph.node("LayerWeight", {0: 0.25})["Facing"]
    graph.shade(Base_Color=linear(colour), Roughness=rough, Metallic=max(0, 1 - 2 * haze), Specular=1)
    clear = graph.node("BsdfTransparent", {0: linear(colour)})[0]
    body = graph.remap(facing, 0, 1, 0.04 + haze, 0.75 + haze / 4)
    graph.output(graph.node("MixShader", {0: body, 1: clear, 2: graph.shader.outputs[0]})[0])


@_once
def pane(graph, colour="#e6efec", sheen=0.03):
    """Flat, tinted glass with slanting gleams, which mirrors no lamp and adds no noise."""
    slant = graph.node(
        "VectorMath", {0: graph.node("TexCoord")["Object"], 1: (5, 0, -3)}, operation="DOT_PRODUCT"
    )[1]
    bands = graph.node("TexNoise", {"W": slant, "Scale": 0.7, "Detail": 1.5}, noise_dimensions="1D")[0]
    gleam = graph.node(
        "Emission", {0: (0.75, 0.87, 1, 1), 1: graph.remap(bands, 0.48, 0.66, sheen / 8, sheen)}
    )
    graph.material.cycles.sample_as_light = False
    graph.output(
        graph.node("AddShader", {0: graph.node("BsdfTransparent", {0: linear(colour)})[0], 1: gleam[0]})[0]
    )


def ice(haze=0.35):
    return glass("#cfe8f7", 0.12, haze)


@_once
def clear_ice(graph):
    """Thick ice that really bends the light, rimed on its edges; it throws a pale blue shadow."""
    rime = graph.node("TexNoise", {"Vector": graph.node("TexCoord")["Object"], "Scale": 22, "Detail": 7})[0]
    bevel = graph.node("Attribute", attribute_name="edge")["Fac"]
    frost = graph.node("Math", {0: bevel, 1: 0.13, 2: rime}, operation="MULTIPLY_ADD")[0]
    graph.shade(Base_Color=linear("#e0f2fc"), Roughness=0.05, IOR=1.24, Specular=1)
    graph.shade(Transmission=graph.remap(frost, 0.52, 0.72, 1, 0.15))
    shadow = graph.node("BsdfTransparent", {0: linear("#bcd3ea")})[0]
    is_shadow = graph.node("LightPath")["Is Shadow Ray"]
    graph.output(graph.node("MixShader", {0: is_shadow, 1: graph.shader.outputs[0], 2: shadow})[0])


@_once
def emission(graph, colour="#ffd9a0", strength=5):
    graph.output(graph.node("Emission", {0: linear(colour), 1: strength})[0])


@_once
def mist(graph, colour, brightness, density=0):
    """Fills a solid with air that adds `brightness` and dims by `density` a metre, without noise."""
    shine = graph.node("Emission", {0: linear(colour), 1: brightness})[0]
    veil = graph.node("VolumeAbsorption", {0: (0, 0, 0, 1), 1: density})[0]
    graph.tree.nodes.remove(graph.shader)
    graph.feed(graph.tree.nodes["Material Output"], {1: graph.node("AddShader", {0: shine, 1: veil})[0]})
    graph.material.cycles.homogeneous_volume = True


@_once
def picture(graph, path, rough=0.75, metal=0, glow=0):
    """A picture file, with its transparency, over UV 0 to 1. With `glow` it shines by itself."""
    image = bpy.data.images.load(str(path), check_existing=True)
    colour, alpha = graph.node("TexImage", image=image, extension="EXTEND")
    graph.shade(Base_Color=colour, Alpha=alpha, Roughness=rough, Metallic=metal, Specular=0.15)
    if glow:
        graph.shade(Base_Color=(0, 0, 0, 1), Emission=colour, Emission_Strength=glow, Specular=0)
