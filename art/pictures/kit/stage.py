"""The Blender scene that a view fills: clearing it, and marking objects for the renderer."""

import bpy


def clear(canvas):
    """Empties the scene for a canvas in content units. Materials and images are kept for reuse."""
    data = bpy.data
    data.batch_remove([*data.objects, *data.lights, *data.cameras, *data.worlds])
    data.batch_remove([block for block in (*data.meshes, *data.curves) if not block.use_fake_user])
    bpy.context.scene["canvas"] = canvas


def canvas():
    """The width and height, in content units, of the view being built."""
    return tuple(bpy.context.scene["canvas"])


def family(thing):
    """An object and all its descendants."""
    return [thing, *thing.children_recursive]


def tag(thing, name):
    """Names an object, with its children, for a view's `cutout`."""
    for member in family(thing):
        member[f"tag:{name}"] = True
    return thing


def has_tag(thing, names):
    return any(f"tag:{name}" in thing for name in names)


def tagged(name):
    return [thing for thing in bpy.context.scene.objects if has_tag(thing, [name])]


def hole(thing):
    """Makes an object a hole in a PNG: the picture is clear wherever the camera sees it."""
    for member in family(thing):
        member.is_holdout = True
    return thing


def unseen(thing):
    """Hides an object from the camera; it still casts shadows, bounces light and shows in metal."""
    for member in family(thing):
        member.visible_camera = False
    return thing


def shadowless(thing):
    """Lets the light of lamps through an object: for panes, globes and flames."""
    for member in family(thing):
        member.visible_shadow = False
    return thing


def only_seen(thing):
    """Shows an object to the camera alone, so that it neither sheds light nor stops it."""
    for member in family(thing):
        member.visible_diffuse = member.visible_glossy = member.visible_shadow = False
        for slot in member.material_slots:
            slot.material.cycles.sample_as_light = False
    return thing


def vertices(thing):
    """The world positions of the vertices of an object and its children."""
    bpy.context.view_layer.update()
    graph = bpy.context.evaluated_depsgraph_get()
    points = []
    for member in family(thing):
        if member.type in ("MESH", "CURVE", "FONT") and not member.hide_render:
            shaped = member.evaluated_get(graph)
            matrix = shaped.matrix_world
            points += [matrix @ vertex.co for vertex in shaped.to_mesh().vertices]
            shaped.to_mesh_clear()
    return points
