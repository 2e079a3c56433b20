"""Builders of bevelled, smoothly shaded solids, in metres with Z up and the front towards -Y.

Every builder returns an object and takes `at=(x, y, z)` and `turn=(x, y, z)` in degrees.
Flat things (outline, text, sheet, decal, screw) stand in the XZ plane facing -Y; turn=FLAT lays them face up.
Grain and tint follow from a solid's shape and `at`, never from the order of building, so that two states of a
set agree. To keep the grain of a thing that moves, build it in one place and `move` it.
"""

import math
import random
import zlib

import bmesh
import bpy
import cairo
import numpy as np
from mathutils import Euler, Matrix, Vector

from kit import materials, textures

ORIGIN = (0, 0, 0)
FLAT = (-90, 0, 0)
CREASE = math.radians(40)
_FROM_Z = {
    "x": Matrix.Rotation(math.pi / 2, 4, "Y"),
    "y": Matrix.Rotation(math.pi / 2, 4, "X"),
    "z": Matrix(),
}


# Arranging


def place(thing, at=None, turn=None, scale=None):
    """Sets whichever of position, rotation and scale (one number or three) is given."""
    if at is not None:
        thing.location = at
    if turn is not None:
        thing.rotation_euler = [math.radians(angle) for angle in turn]
    if scale is not None:
        thing.scale = np.broadcast_to(scale, 3).tolist()
    return thing


def move(thing, by):
    thing.location += Vector(by)
    return thing


def rotate(thing, turn, about=None):
    """Turns a thing further, around its own origin or around a point (a hinge) in its parent's space."""
    pivot = Matrix.Translation(thing.location if about is None else about)
    rotation = Euler([math.radians(angle) for angle in turn]).to_matrix().to_4x4()
    thing.matrix_basis = pivot @ rotation @ pivot.inverted() @ thing.matrix_basis
    return thing


def _flatten(things):
    for thing in things:
        if isinstance(thing, bpy.types.Object):
            yield thing
        elif thing:
            yield from _flatten(thing)


def _link(name, data):
    thing = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(thing)
    return thing


def group(*things, at=ORIGIN, turn=ORIGIN, scale=1, name="group"):
    """One parent for objects and lists of objects; None and False among them are skipped."""
    parent = _link(name, None)
    for thing in _flatten(things):
        thing.parent = parent
    return place(parent, at, turn, scale)


def copy(thing, at=None, turn=None, scale=None):
    """Another of a thing, sharing its meshes."""
    twin = thing.copy()
    bpy.context.scene.collection.objects.link(twin)
    for child in thing.children:
        copy(child).parent = twin
    return place(twin, at, turn, scale)


def remove(thing):
    for each in [*thing.children_recursive, thing]:
        bpy.data.objects.remove(each)


# Meshes


def _read(collection, attribute, width, kind=np.float32):
    values = np.empty(len(collection) * width, kind)
    collection.foreach_get(attribute, values)
    return values.reshape(-1, width)


def _lay_grain(thing, grain):
    """Projects UVs in metres from the three axes, with u along the grain, and tints the object."""
    data = thing.data
    points = _read(data.vertices, "co", 3)
    extent = np.ptp(points, axis=0)
    chance = random.Random(zlib.crc32((np.round([*extent, *points[0], *thing.location], 4) + 0.0).tobytes()))
    along = "xyz".index(grain) if grain else int(extent.argmax())
    facing = abs(_read(data.polygons, "normal", 3)).argmax(axis=1)
    facing = np.repeat(facing, _read(data.polygons, "loop_total", 1, np.int32).ravel())
    u_axis = np.where(facing == along, 1 if along == 0 else 0, along)
    corners = points[_read(data.loops, "vertex_index", 1, np.int32).ravel()]
    uv = np.take_along_axis(corners, np.stack([u_axis, 3 - facing - u_axis], axis=1), axis=1)
    data.uv_layers.new(name="UVMap").data.foreach_set(
        "uv", (uv + [chance.random() * 9, chance.random() * 9]).ravel()
    )
    shade, warmth = chance.uniform(0.76, 1.1), chance.uniform(-0.04, 0.04)
    thing.color = (shade * (1 + warmth), shade, shade * (1 - warmth), 1)


def _solid(data, material, at=ORIGIN, turn=ORIGIN, grain=None):
    data.materials.clear()
    data.materials.append(material)
    data.polygons.foreach_set("use_smooth", [True] * len(data.polygons))
    data.use_auto_smooth = True
    data.auto_smooth_angle = CREASE
    thing = place(_link("solid", data), at, turn)
    # Large faces stay flat and only the bevels round off.
    thing.modifiers.new("normals", "WEIGHTED_NORMAL").keep_sharp = True
    _lay_grain(thing, grain)
    return thing


def _bevel(body, width):
    worn = body.faces.layers.float.new("edge")
    edges = [edge for edge in body.edges if edge.calc_face_angle(0) > CREASE]
    rounded = bmesh.ops.bevel(body, geom=edges, offset=width, segments=3, profile=0.5, affect="EDGES")
    for face in rounded["faces"]:
        face[worn] = 1


def mesh(points, faces, material, bevel=0, **where):
    """Any solid or surface, from points and faces of point indices. `grain` is "x", "y" or "z"."""
    body = bmesh.new()
    corners = [body.verts.new(point) for point in points]
    for face in faces:
        body.faces.new([corners[index] for index in face])
    bmesh.ops.remove_doubles(body, verts=corners, dist=1e-6)
    bmesh.ops.recalc_face_normals(body, faces=body.faces)
    if bevel:
        _bevel(body, bevel)
    data = bpy.data.meshes.new("solid")
    body.to_mesh(data)
    body.free()
    return _solid(data, material, **where)


def loft(rings, material, caps=True, closed=True, **where):
    """A skin over rings of equally many points, or with closed=False over the rows of a surface."""
    count = len(rings[0])
    faces = [
        (start + i, start + (i + 1) % count, start + count + (i + 1) % count, start + count + i)
        for start in range(0, (len(rings) - 1) * count, count)
        for i in range(count if closed else count - 1)
    ]
    if caps and closed:
        faces += [range(count), range((len(rings) - 1) * count, len(rings) * count)]
    return mesh([point for ring in rings for point in ring], faces, material, **where)


def box(size, material, bevel=None, **where):
    """A box around its centre. The grain runs along its longest side unless `grain` says otherwise."""
    x, y, z = (abs(side) / 2 for side in size)
    thinnest = min(x, y, z)
    bevel = min(0.004, thinnest * 0.3) if bevel is None else min(bevel, thinnest * 0.98)
    rings = [[(-x, -y, level), (x, -y, level), (x, y, level), (-x, y, level)] for level in (-z, z)]
    return loft(rings, material, bevel=bevel, **where)


def span(x, y, z, material, **options):
    """A box from its three ranges: span((0, 1), (-0.02, 0), (0.5, 0.7), oak)."""
    return box([b - a for a, b in (x, y, z)], material, at=[(a + b) / 2 for a, b in (x, y, z)], **options)


def lathe(profile, material, axis="z", sides=32, **where):
    """Spins (radius, height) points around an axis; on "y", height runs towards the viewer."""
    rings = [
        [_FROM_Z[axis] @ Vector((x, y, height)) for x, y in circle(r, sides=sides)] for r, height in profile
    ]
    return loft(rings, material, caps=False, **where)


def cylinder(radius, length, material, top=None, bevel=None, **options):
    """A cylinder around its centre, or a cone if the `top` radius differs. Takes `axis` and `sides`."""
    top = radius if top is None else top
    if bevel is None:
        bevel = min(0.003, min(radius, top) * 0.15, length * 0.2)
    profile = [(0, -length / 2), (radius, -length / 2), (top, length / 2), (0, length / 2)]
    return lathe(profile, material, bevel=bevel, **options)


def sphere(radius, material, squash=1, sides=32, **options):
    profile = arc(radius, -90, 90, steps=sides // 2)
    return lathe([(r, height * squash) for r, height in profile], material, sides=sides, **options)


def torus(radius, thickness, material, **options):
    """A ring whose wire has the radius `thickness`."""
    return lathe(arc(thickness, 0, 360, (radius, 0), 12), material, **options)


def bend(thing, shape):
    """Moves each point of a mesh to `shape(x, y, z)`; a picture on it goes along."""
    for vertex in thing.data.vertices:
        vertex.co = shape(*vertex.co)
    return thing


def warp(thing, shape):
    """Moves each point of a thing and its children, in the world, to `shape(point)`, a Vector.

    Every mesh is copied first, so that what shares it elsewhere keeps its shape.
    """
    bpy.context.view_layer.update()
    for member in [thing, *thing.children_recursive]:
        if member.type == "MESH":
            member.data = member.data.copy()
            world = member.matrix_world
            back = world.inverted()
            for vertex in member.data.vertices:
                vertex.co = back @ shape(world @ vertex.co)
    return thing


def cut(thing, *cutters):
    """Carves solids out of a solid and discards them; the cut faces take the cutter's material.

    Cut before grouping: all of them must be in the same space.
    """
    cutters = list(_flatten(cutters))
    thing.modifiers.clear()
    for cutter in cutters:
        if cutter.data.materials[0].name not in thing.data.materials:
            thing.data.materials.append(cutter.data.materials[0])
        thing.modifiers.new("cut", "BOOLEAN").object = cutter
    thing.data = bpy.data.meshes.new_from_object(thing.evaluated_get(bpy.context.evaluated_depsgraph_get()))
    thing.modifiers.clear()
    thing.modifiers.new("normals", "WEIGHTED_NORMAL").keep_sharp = True
    for cutter in cutters:
        bpy.data.objects.remove(cutter)
    return thing


# Outlines: lists of (x, z) points


def arc(radius, start, end, centre=(0, 0), steps=12):
    angles = np.radians(np.linspace(start, end, steps + 1))
    return [(centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a)) for a in angles]


def circle(radius, centre=(0, 0), sides=32, start=0):
    return arc(radius, start, start + 360, centre, sides)[:-1]


def rounded(width, height, radius, centre=(0, 0)):
    """A rectangle with round corners."""
    radius = min(radius, 0.499 * width, 0.499 * height)
    x, z = width / 2 - radius, height / 2 - radius
    corners = enumerate([(x, z), (-x, z), (-x, -z), (x, -z)])
    return [
        p
        for i, (a, b) in corners
        for p in arc(radius, 90 * i, 90 * i + 90, (centre[0] + a, centre[1] + b), 6)
    ]


def smooth(points, rounds=3, closed=False):
    """Rounds the corners of a path in two or three dimensions; an open path keeps its ends."""
    points = [Vector(point) for point in points]
    for _ in range(rounds):
        pairs = zip(points, points[1:] + (points[:1] if closed else []))
        inner = [a.lerp(b, share) for a, b in pairs for share in (0.25, 0.75)]
        points = inner if closed else [points[0], *inner, points[-1]]
    return points


def outline(points, depth, material, holes=(), bevel=None, **where):
    """A plate of that outline, `depth` thick around y = 0. `holes` are further outlines."""
    bevel = min(0.002, depth * 0.2) if bevel is None else min(bevel, depth / 2)
    curve = bpy.data.curves.new("outline", "CURVE")
    curve.dimensions, curve.fill_mode = "2D", "BOTH"
    curve.extrude, curve.bevel_depth, curve.offset, curve.bevel_resolution = (
        depth / 2 - bevel,
        bevel,
        -bevel,
        2,
    )
    for loop in (points, *holes):
        spline = curve.splines.new("POLY")
        spline.points.add(len(loop) - 1)
        spline.points.foreach_set("co", [value for x, z in loop for value in (x, z, 0, 1)])
        spline.use_cyclic_u = True
    holder = bpy.data.objects.new("outline", curve)
    data = bpy.data.meshes.new_from_object(holder)
    bpy.data.objects.remove(holder)
    bpy.data.curves.remove(curve)
    body = bmesh.new()
    body.from_mesh(data)
    bmesh.ops.remove_doubles(body, verts=body.verts, dist=1e-6)
    body.transform(_FROM_Z["y"])
    body.to_mesh(data)
    body.free()
    while data.uv_layers:
        data.uv_layers.remove(data.uv_layers[0])
    return _solid(data, material, **where)


def traced(trace, size=1.0):
    """The outlines of the path that `trace(context)` lays with Cairo (y down), a unit to `size` metres."""
    fine = 200
    context = cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 1, 1))
    context.scale(fine, fine)
    context.set_tolerance(0.3)
    trace(context)
    loops = []
    for kind, point in context.copy_path_flat():
        if kind == cairo.PATH_MOVE_TO:
            loops.append([])
        if point:
            loops[-1].append((point[0] * size, -point[1] * size))
    return [loop[:-1] if loop[0] == loop[-1] else loop for loop in loops if len(loop) > 2]


def text(words, size, material, depth=None, font="DejaVu Sans", bold=True, **where):
    """Raised letters or symbols, centred on their ink, with an em of `size`.

    Half of `depth` stands proud of `at`. To engrave, `cut` a plate with them, or lay thin dark ones on it.
    """

    def trace(context):
        context.select_font_face(font, cairo.FONT_SLANT_NORMAL, int(bold))
        context.set_font_size(1)
        ink = context.text_extents(words)
        context.move_to(-ink.x_bearing - ink.width / 2, -ink.y_bearing - ink.height / 2)
        context.text_path(words)

    first, *others = traced(trace, size)
    depth = depth or size * 0.1
    return outline(first, depth, material, others, bevel=min(size * 0.008, depth * 0.3), **where)


# Along paths: lists of (x, y, z) points


def _frames(path, closed=False):
    """Each point of a path with the rotation that takes Z along it, free of twist."""
    points = [Vector(point) for point in path]
    before = [points[-1] if closed else points[0], *points[:-1]]
    after = [*points[1:], points[0] if closed else points[-1]]
    heading, rotation = Vector((0, 0, 1)), Euler().to_quaternion()
    for previous, point, following in zip(before, points, after):
        tangent = ((following - point).normalized() + (point - previous).normalized()).normalized()
        rotation = heading.rotation_difference(tangent) @ rotation
        heading = tangent
        yield point, rotation


def resample(path, step):
    """Points about `step` apart along a path."""
    points = np.array([tuple(point) for point in path], float)
    travelled = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(points, axis=0), axis=1))])
    stops = np.linspace(0, travelled[-1], max(2, round(travelled[-1] / step) + 1))
    return [Vector([np.interp(stop, travelled, axis) for axis in points.T]) for stop in stops]


def tube(path, radius, material, sides=12, closed=False, **where):
    """A round bar along a path (see `smooth`). `radius` is one number, or one for each point."""
    radii = np.broadcast_to(radius, len(path))
    rings = [
        [point + rotation @ Vector((x, y, 0)) for x, y in circle(r, sides=sides)]
        for (point, rotation), r in zip(_frames(path, closed), radii)
    ]
    return loft(rings + rings[:1] if closed else rings, material, caps=not closed, **where)


def rope(path, radius, material, strands=3, **where):
    """Twisted strands along a path."""
    frames = list(_frames(resample(path, radius)))

    def strand(phase):
        sway = [Vector((math.cos(phase + i * 0.7), math.sin(phase + i * 0.7), 0)) for i in range(len(frames))]
        return [point + rotation @ offset * radius * 0.5 for (point, rotation), offset in zip(frames, sway)]

    return group(
        [tube(strand(i * math.tau / strands), radius * 0.56, material, 6) for i in range(strands)], **where
    )


def chain(path, link, material, **where):
    """Links about `link` long, each a quarter turn from the last."""
    wire, bend = link * 0.085, link * 0.21
    straight = link / 2 - wire - bend
    loop = arc(bend, 0, 180, (0, straight), 6) + arc(bend, 180, 360, (0, -straight), 6)
    model = tube([(x, 0, z) for x, z in loop], wire, material, sides=8, closed=True)
    links = []
    for index, (point, rotation) in enumerate(_frames(resample(path, link - 4 * wire))):
        links.append(place(_link("link", model.data), point))
        links[-1].rotation_euler = (
            rotation @ Euler((0, 0, index * math.pi / 2 + 0.35)).to_quaternion()
        ).to_euler()
    bpy.data.objects.remove(model)
    return group(links, **where)


# Fasteners: heads that stand out of the plane y = 0


def rivet(radius, material, **where):
    dome = [(r, height * 0.55) for r, height in arc(radius, 0, 90, steps=5)]
    return lathe(dome, material, axis="y", sides=16, **where)


def screw(radius, material, slot=30, cross=False, **where):
    """A pan head with its slot at `slot` degrees."""
    profile = [(1, 0), (1, 0.16), (0.9, 0.3), (0.6, 0.36), (0, 0.37)]
    head = lathe([(r * radius, height * radius) for r, height in profile], material, axis="y", sides=20)
    size = (radius * (1.2 if cross else 1.8), radius * 0.2, radius * 0.26)
    slots = [
        box(size, materials.plain("#15110e", 0.9), bevel=0, at=(0, -radius * 0.28, 0), turn=(0, angle, 0))
        for angle in ([slot, slot + 90] if cross else [slot])
    ]
    return group(head, slots, **where)


def bolt(radius, material, angle=10, **where):
    """A hexagon head on a washer."""
    washer = cylinder(radius * 1.25, radius * 0.3, material, axis="y")
    head = cylinder(
        radius, radius * 0.8, material, axis="y", sides=6, at=(0, -radius * 0.5, 0), turn=(0, angle, 0)
    )
    return group(washer, head, **where)


# Boards and paper


def planks(width, height, material, board=0.12, depth=0.02, length=None, upright=True, gap=0.002, **where):
    """A centred panel of boards with their faces at y = 0; `length` gives them staggered butt joints."""
    across, along = (width, height) if upright else (height, width)
    count = max(1, round(across / board))
    chance = random.Random(f"{width} {height} {board}")
    boards = []
    for index in range(count):
        side = ((index / count - 0.5) * across + gap / 2, ((index + 1) / count - 0.5) * across - gap / 2)
        joints = np.arange(chance.uniform(0.1, 1) * length, along - 0.05, length) if length else []
        ends = [end - along / 2 for end in (0, *joints, along)]
        for start, end in zip(ends, ends[1:]):
            run, thickness = (start + gap / 4, end - gap / 4), (chance.uniform(0, 0.0008), depth)
            x, z = (side, run) if upright else (run, side)
            boards.append(span(x, thickness, z, material, bevel=0.002, grain="z" if upright else "x"))
    backing = box((width, depth / 4, height), materials.plain("#0d0a08", 1), bevel=0, at=(0, depth * 0.8, 0))
    return group(boards, backing, **where)


def sheet(width, height, material, curl=0.02, lift=None, steps=24, **where):
    """A sheet whose corners rise by `curl` of its width, or by `lift(u, v)` metres, u and v from 0 to 1.

    A `materials.picture` covers it exactly.
    """

    def curled(u, v):
        return curl * width * (8 * abs(u - 0.5) ** 3 * (0.4 + v) + 0.12 * (1 + math.sin(5 * u + 7 * v)))

    shares = np.linspace(0, 1, steps + 1)
    rows = [
        [((u - 0.5) * width, -(lift or curled)(u, v), (v - 0.5) * height) for u in shares] for v in shares
    ]
    thing = loft(rows, material, closed=False, **where)
    if material.name.startswith("picture"):
        data = thing.data
        corners = _read(data.vertices, "co", 3)[_read(data.loops, "vertex_index", 1, np.int32).ravel()]
        data.uv_layers[0].data.foreach_set("uv", (corners[:, ::2] / (width, height) + 0.5).ravel())
    return thing


def decal(width, height, draw, units=None, pixels=768, rough=0.75, metal=0, glow=0, **options):
    """What `draw(context)` paints with Cairo, on a clear sheet; set it just off its ground.

    The drawing is `units` = (across, down) large, by default 100 across. `curl` or `lift` make it paper.
    """
    path = textures.drawing(draw, *(units or (100, 100 * height / width)), pixels)
    if "curl" not in options and "lift" not in options:
        options.update(curl=0, steps=1)
    return sheet(width, height, materials.picture(str(path), rough, metal, glow), **options)
