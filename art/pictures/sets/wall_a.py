"""Wall A of the main room: the exit door, the two boxes beside it, the wooden box and the high window."""

import random

from mathutils import Vector

from kit import lights, materials as m, shapes as s
from props import exit_door
from props.dial_lock import dial_lock
from props.door_chain import LOCKED, door_chain
from props.light_box import light_box
from props.patina import cracked_plaster
from props.plaque import plaque
from props.wall_box import plate, wall_box
from props.wooden_box import clue_board, wooden_box
from sets import main_room

WINDOW = (-0.8, 0.8, 3.08, 3.72)
OPENINGS = [exit_door.OPENING, WINDOW]
LIGHT_BOX = (-1.12, 0, 1.38)
WALL_BOX = (1.15, 0, 1.38)
WOODEN_BOX = (-1.76, -0.4, 0)
CLUE = (-1.14, -0.04, 0)
FALLEN_CHAIN = (0.17, -0.56, 0)
DOORSTEP = (0, 0.09, -0.03)
PLAQUE = (0, 0, 3.92)
SIGNS = "♠♠♣♦"
# Once the bar is off, the shut door leans out on its chain, its latch edge a finger's width off the post.
HELD = 5


def room(lamps=(), **options):
    """The room as one faces wall A, with the doorway cut and framed but no door in it."""
    main_room.room("A", lamps, {"A": [exit_door.OPENING]}, **options)
    exit_door.frame()
    for seed, (x, _, z) in enumerate((LIGHT_BOX, WALL_BOX)):
        cracked_plaster(1.2, 0.84, seed, at=(x * 1.04, -0.0003, z))


def light_on_the_locks():
    """Seen from above, the bar would only mirror the dark floor; this gives it something brighter."""
    lights.spot((0.15, -1.25, 0.12), (0.45, 0, 0.5), 42, 62, 1, 0.1, lights.COLD)


def switch_box(**state):
    """The light-switch box, and the conduit that climbs from it to the beam."""
    x, _, z = LIGHT_BOX
    run = [
        (x, -0.025, z + 0.18),
        (x, -0.025, 1.95),
        (x + 0.3, -0.025, 1.95),
        (x + 0.3, -0.025, main_room.BEAM[0]),
    ]
    clips = [
        s.group(
            s.box((0.07, 0.003, 0.016), m.iron()),
            s.cylinder(0.013, 0.016, m.iron(), at=(0, -0.023, 0)),
            [s.screw(0.005, m.steel(), at=(side * 0.026, -0.0015, 0)) for side in (-1, 1)],
            at=(at_x, -0.002, level),
        )
        for at_x, level in ((x, z + 0.36), (x + 0.3, 2.15), (x + 0.3, 2.6))
    ]
    conduit = s.tube(s.smooth(s.resample(run, 0.06)), 0.011, m.painted_steel("#8f8a78", 0.3, 2))
    return s.group(light_box(at=LIGHT_BOX, **state), conduit, clips)


def remote_box(**state):
    return wall_box(plate(SIGNS), at=WALL_BOX, **state)


def corner(lid=0, **lock):
    """The wooden box and its clue."""
    return s.group(wooden_box(dial_lock(**lock), lid, at=WOODEN_BOX), clue_board(at=CLUE))


def window():
    """Eight panes in a deep frame, with snow on the sill outside and icicles above."""
    left, right, bottom, top = WINDOW
    wood, across, upright = m.paint("#33666b", 0.35), (left - 0.07, right + 0.07), (bottom, top)
    bars = [s.span((x - 0.016, x + 0.016), (0.02, 0.05), upright, wood) for x in (left / 2, 0, right / 2)]
    icicles = [
        s.lathe(
            [(0.014, 0), (0.008, -0.4 * length), (0, -length)],
            m.emission("#c9def7", 0.7),
            sides=8,
            at=(x, 0.22, top),
        )
        for x, length in ((left + 0.05 + 0.067 * i, 0.05 + 0.03 * (i * i % 7)) for i in range(23))
    ]
    drift = [
        s.place(
            s.sphere(0.2, m.snow(), 0.45 + 0.1 * (i % 3)),
            (left + 0.2 * i, 0.16, bottom + 0.07),
            scale=(1.3, 0.5, 1),
        )
        for i in range(9)
    ]
    return s.group(
        [s.span((x - 0.045, x + 0.045), (-0.025, 0.21), upright, wood) for x in (left, right)],
        s.span(across, (-0.035, 0.21), (top - 0.025, top + 0.055), wood),
        s.span(across, (-0.05, 0.21), (bottom - 0.04, bottom + 0.02), wood),
        s.span((left, right), (0.022, 0.048), (top - 0.24, top - 0.215), wood),
        bars,
        drift,
        icicles,
    )


def door_on_the_chain():
    """The door that only its chain holds shut, with a line of daylight and a breath of snow down its edge.

    Returns the leaf, tagged "leaf" as any other.
    """
    leaf = exit_door.leaf(HELD)
    door_chain(LOCKED, HELD, taut=True)
    daylight_down_the_edge()
    return leaf


def daylight_down_the_edge():
    """The light from outside on the post where the held door's edge has left it, and the snow blown in."""
    glow = m.emission("#b4cbf2", 1.8)
    glow.cycles.sample_as_light = False
    edge = exit_door.HALF_WIDTH - 0.0004
    depth = (exit_door.BOARD_FACE + 0.004, exit_door.JAMB_BACK)
    s.span((edge - 0.0003, edge), depth, (0.022, exit_door.HEIGHT), glow)
    _snow_in_the_crack()


def _snow_in_the_crack():
    """Flakes that the draught has stuck to the post and the door's edge, most of them low down."""
    chance, snow = random.Random(11), m.plain("#eef3fa", 0.7)
    front = exit_door.swung(Vector((exit_door.HALF_WIDTH - 0.004, exit_door.BOARD_FACE, 0)), HELD)
    for _ in range(220):
        z = 0.03 + (exit_door.HEIGHT - 0.05) * chance.random() ** 1.8
        if chance.random() < 0.55:
            at = (exit_door.HALF_WIDTH - 0.0015, chance.uniform(exit_door.BOARD_FACE, front.y), z)
        else:
            at = (front.x - chance.uniform(0.001, 0.01), front.y - 0.002, z)
        flake = s.sphere(chance.uniform(0.002, 0.005), snow, sides=8)
        s.place(flake, at, scale=(1, 0.6, chance.uniform(0.6, 1.4)))
    for _ in range(40):
        at = (exit_door.HALF_WIDTH - chance.uniform(0.0, 0.09), chance.uniform(-0.06, 0.0), 0.024)
        s.place(s.sphere(chance.uniform(0.003, 0.008), snow, sides=8), at, scale=(1.6, 1, 0.35))


def high_plaque(legible=False):
    return plaque(legible, at=PLAQUE)


def furniture():
    """All that stands on the wall below the beam when play begins, for the views of its neighbours.

    The wall must have `exit_door.OPENING` cut in it.
    """
    door = [
        exit_door.frame(),
        exit_door.leaf(),
        exit_door.drop_bar(),
        exit_door.bar_padlock(),
        door_chain(LOCKED),
    ]
    return s.group(door, switch_box(), remote_box(), corner())
