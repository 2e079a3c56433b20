"""The chain that runs through the eyes on the exit door and its post, and the padlock that joins its ends."""

import math

from mathutils import Vector

from kit import materials as m, shapes as s
from props import exit_door, items, keys

LINK = 0.03
PADLOCK_SCALE = 1.2
SHACKLE_TOP = 0.065  # above the keyhole, at life size
POST_CORNER = Vector((exit_door.HALF_WIDTH - 0.008, exit_door.POST_FACE - 0.012, exit_door.POST_RING.z))
# Where the padlock's shackle rides on a taut chain, from the middle of its two eyes.
TAUT_DROP = Vector((0, -0.012, -0.055))
# The steps of unlocking, in order.
LOCKED, KEY_IN, KEY_TURNED, SPRUNG, PARTED, SLIPPING = range(1, 7)


def _chain(path):
    return s.chain(path, LINK, m.metal("#9a9da3", 0.4, "#5a4030", 0.3, 3))


def _sagging(start, end, sag):
    shares = [step / 24 for step in range(25)]
    return _chain(
        [start.lerp(end, share) - Vector((0, 0, 4 * sag * share * (1 - share))) for share in shares]
    )


def _to_post(start, sag):
    """From outside the door, a strand has to pass round the corner of the post."""
    if start.y < 0:
        return _sagging(start, exit_door.POST_RING, sag)
    corner = POST_CORNER - Vector((0, 0, 0.2 * (exit_door.POST_RING.z - start.z) + 0.01))
    middle = start.lerp(corner, 0.5) - Vector((0, 0, sag))
    return _chain([*s.smooth([start, middle, corner]), exit_door.POST_RING])


def _padlock(step, **where):
    """It hangs by its shackle from the origin."""
    key = step >= KEY_IN and s.group(
        s.place(keys.brass_key(), (0, -0.048, 0.002), (0, 0, 90)), turn=(0, 80 * (step >= KEY_TURNED), 0)
    )
    drop = SHACKLE_TOP + 0.012 * (step >= SPRUNG)
    lock = s.group(keys.padlock(step >= SPRUNG), key, at=(0, 0, -drop))
    return s.group(lock, scale=PADLOCK_SCALE, **where)


def _ends(angle):
    return exit_door.swung(exit_door.DOOR_RING, angle), exit_door.POST_RING


def hanging_place(angle=0):
    """Where the padlock's shackle hangs while the door stands open by `angle`."""
    door, post = _ends(angle)
    if angle < exit_door.AJAR:
        return door.lerp(post, 0.5) + Vector((0, -0.015, -0.165))
    return door.lerp(POST_CORNER, 0.3) + Vector((0, 0, -0.075))


def taut_place(angle):
    """Where the padlock's shackle rides on the chain of a door that leans on it by `angle`."""
    door, post = _ends(angle)
    return door.lerp(post, 0.5) + TAUT_DROP


def door_chain(step=LOCKED, angle=0, taut=False):
    """The chain at a step of its unlocking, on a door that stands open by `angle`.

    `taut` is the chain of a door that leans on it: its strands run straight and the padlock rides high.
    """
    door, post = _ends(angle)
    low = hanging_place(angle)
    if taut and step >= PARTED:
        return _let_go(step, angle)
    if taut:
        low = taut_place(angle)
        return s.group(
            _to_post(door, 0.004),
            _sagging(door, low + Vector((-0.01, 0, -0.004)), 0),
            _to_post(low + Vector((0.004, 0, -0.002)), 0),
            _padlock(step, at=low, turn=(0, 0, _facing(angle))),
        )
    if step == SLIPPING:
        tail, swing = post + Vector((-0.03, -0.02, -0.2)), post + Vector((-0.09, -0.02, -0.15))
        return s.group(
            _sagging(post, swing, 0.02), _sagging(post, tail, 0), _padlock(step, at=tail, turn=(0, -14, 20))
        )
    if step == PARTED:
        low = door.lerp(post, 0.8) + Vector((0, -0.02, -0.19))
        loose = _sagging(door, door + Vector((-0.012, -0.012, -0.13)), 0)
    else:
        loose = _sagging(door, low + Vector((-0.01, 0, -0.004)), 0.012)
    return s.group(
        _to_post(door, 0.03 if angle >= exit_door.AJAR else 0.075),
        loose,
        _to_post(low + Vector((0.004, 0, -0.002)), 0.012),
        _padlock(step, at=low, turn=(0, 16 * (step == PARTED), _facing(angle))),
    )


def _let_go(step, angle):
    """The chain parted on a door that leant on it, and stays where it leant.

    Its strands are as long as they ran taut, from a ring to the shackle, so the padlock hangs higher than on
    the slack chain of a shut door, though it moves in the same way.
    """
    door, post = _ends(angle)
    reach = (taut_place(angle) - post).length
    if step == SLIPPING:
        tail, swing = post + Vector((-0.03, -0.02, -reach)), post + Vector((-0.07, -0.02, -0.75 * reach))
        return s.group(
            _sagging(post, swing, 0.015),
            _sagging(post, tail, 0),
            _padlock(step, at=tail, turn=(0, -14, 20)),
        )
    low = door.lerp(post, 0.8) + Vector((0, -0.02, -reach))
    return s.group(
        _to_post(door, 0.004),
        _sagging(door, door + Vector((-0.012, -0.012, -reach)), 0),
        _to_post(low + Vector((0.004, 0, -0.002)), 0.008),
        _padlock(step, at=low, turn=(0, 16, _facing(angle))),
    )


def _facing(angle):
    door, post = _ends(angle)
    return 0.5 * math.degrees(math.atan2(post.y - door.y, post.x - door.x))


def fallen_chain(padlock=True, **where):
    """The chain on the floor, with the opened padlock still hooked through its last link."""
    coils = [
        (0.04, 0.07),
        (0.06, 0.12),
        (-0.04, 0.15),
        (-0.15, 0.09),
        (-0.08, 0.03),
        (-0.12, -0.04),
        (-0.24, 0.0),
        (-0.27, 0.1),
    ]
    size = 0.103 * PADLOCK_SCALE
    lock = padlock and items.item(33, (0.045, 0.012, 0), (-32, 0, 8), size, resting=True, opened=True)
    end = _chain([(0.04, 0.07, 0.008), (0.035, 0.034, 0.092) if padlock else (0.025, -0.02, 0.008)])
    return s.group(_chain(s.smooth([(x, y, 0.008) for x, y in coils])), end, lock, **where)
