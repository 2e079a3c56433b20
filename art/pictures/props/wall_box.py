"""The steel box that the remote control opens: a door hinged at its foot, a receiver switch and a lamp."""

from dataclasses import dataclass

from kit import materials as m, shapes as s, stage
from props import signs
from props.patina import patina

SHEET = 0.012  # the walls of the case
PLATE_SHAPE = (100, 68)
PLATE_REMOTE = (50, 36, 84)  # x, y and width of the remote within that shape


@dataclass(frozen=True)
class Build:
    """Measures in metres. The places are (x, z) on the front, from its middle."""

    size: tuple = (0.5, 0.17, 0.45)
    strip: float = 0.1  # the width of the fixed strip right of the door
    switch: tuple = (0.194, 0.02)
    lamp: tuple = (0.194, 0.118)
    controls: float = 1.0  # the scale of switch and lamp
    plate: tuple = (-0.125, -0.135)
    plate_width: float = 0.15
    colour: str = "#667a7c"
    wear: float = 0.33

    @property
    def paint(self):
        return m.painted_steel(self.colour, self.wear, 1.3, "#40302a")

    @property
    def door(self):
        """The x of the door's middle, its width and its height."""
        width, _, height = self.size
        return (0.025 - self.strip) / 2, width - self.strip - 0.025, height - 0.04


def plate(four_signs, width=0.15, rivets=(0, 1, 2, 3), **where):
    """A brass plate with the remote's outline and a sign for each column; a space leaves one blank.

    `rivets` are the corners that still hold, clockwise from the top left.
    """
    height = width * PLATE_SHAPE[1] / PLATE_SHAPE[0]
    x, z = width * 0.445, height / 2 - width * 0.055
    corners = [(-x, z), (x, z), (x, -z), (-x, -z)]
    holes = [s.circle(width * 0.016, corner, 12) for corner in corners]

    def engraving(context):
        signs.colour(context, "#17110a")
        signs.remote_plate(context, *PLATE_REMOTE, four_signs)

    return s.group(
        s.outline(
            s.rounded(width, height, width * 0.05), 0.003, m.brass(0.38, 0.3, 2.5), holes, at=(0, -0.0015, 0)
        ),
        patina(width, height, width * 0.05, at=(0, -0.00305, 0)),
        s.decal(width, height, engraving, PLATE_SHAPE, 1400, at=(0, -0.0031, 0)),
        [s.rivet(width * 0.028, m.copper(4), at=(corners[i][0], -0.003, corners[i][1])) for i in rivets],
        **where,
    )


def _door(build, fitting):
    middle, width, height = build.door
    paint, front = build.paint, -build.size[1]
    bead = [(x, -0.004, z) for x, z in s.rounded(width - 0.03, height - 0.03, 0.018)]
    louvres = [
        s.group(
            s.box((width * 0.5, 0.016, 0.004), paint, turn=(50, 0, 0)),
            s.box((width * 0.49, 0.002, 0.006), m.plain("#08090a", 1), at=(0, 0.0015, -0.009)),
            at=(0, -0.005, height * share),
        )
        for share in (0.16, 0.225, 0.29)
    ]
    ribs = [
        s.box((0.022, 0.008, height - 0.05), paint, at=(side * width * 0.3, 0.008, 0)) for side in (-1, 1)
    ]
    rivets = [
        s.rivet(0.0045, paint, at=(x * (width / 2 - 0.03), -0.004, z * (height / 2 - 0.03)))
        for x, z in ((-1, 1), (0, 1), (1, 1), (1, 0), (-1, 0), (1, -1))
    ]
    tongue = s.box((0.04, 0.022, 0.006), m.steel(), at=(0, 0.012, height / 2 - 0.02))
    leaf = s.group(
        s.box((width, 0.008, height), paint, bevel=0.003),
        s.tube(bead, 0.002, paint, closed=True),
        louvres,
        ribs,
        rivets,
        tongue,
        at=(middle, front - 0.003, 0),
    )
    return s.group(leaf, fitting and s.group(fitting, at=(build.plate[0], front - 0.007, build.plate[1])))


def _case(build):
    width, depth, height = build.size
    middle, door_width, door_height = build.door
    opening = s.rounded(door_width - 0.014, door_height - 0.014, 0.008, (middle, 0))
    shell = s.outline(
        s.rounded(width, height, 0.014), depth, build.paint, [opening], 0.005, at=(0, -depth / 2, 0)
    )
    knuckles = [
        s.cylinder(
            0.007,
            0.022,
            m.iron(scale=2),
            axis="x",
            at=(middle + side * door_width * 0.3 + step, -depth - 0.004, -door_height / 2 - 0.002),
        )
        for side in (-1, 1)
        for step in (-0.023, 0, 0.023)
    ]
    screws = [
        s.screw(0.0055, m.steel(0.4, 0.5), z * 900, at=(build.switch[0], -depth, z))
        for z in (height / 2 - 0.022, 0.022 - height / 2)
    ]
    back = s.box(
        (width - 0.02, SHEET, height - 0.02), m.painted_steel("#9aa09a", 0.3, 1.5), at=(0, -0.008, 0)
    )
    return [shell, back, knuckles, screws]


def _waves(context):
    context.set_source_rgba(0.92, 0.89, 0.78, 0.9)
    context.set_line_width(7)
    for radius in (26, 45, 64):
        context.new_sub_path()
        context.arc(50, 12, radius, 0.85, 2.29)
    context.stroke()
    context.arc(50, 14, 8, 0, 7)
    context.fill()


def _switch(pressed):
    bezel = [(0.027, 0), (0.027, 0.004), (0.024, 0.008), (0.02, 0.008), (0.019, 0.002)]
    lens = m.emission("#ff8a3c", 2.6) if pressed else m.plain("#7a1a12", 0.2)
    button = s.lathe([(0.018, 0), (0.018, 0.011), (0.015, 0.014), (0, 0.016)], lens, "y")
    return [
        s.lathe(bezel, m.steel(0.28, 0.2, 3), "y"),
        s.move(button, (0, 0.005 * pressed, 0)),
        s.decal(0.05, 0.05, _waves, at=(0, -0.0002, -0.062)),
    ]


def _lamp(lit):
    glass = m.emission("#46ff7a", 2.4) if lit else m.plain("#143822", 0.12)
    jewel = s.place(s.sphere(0.0135, glass, 2.2), (0, -0.002, 0))
    guard = [s.torus(0.0135, 0.0012, m.steel(), at=(0, -0.002, z)) for z in (-0.011, 0.011)]
    return [s.outline(s.rounded(0.039, 0.074, 0.019), 0.006, m.steel(0.35, 0.3, 3)), jewel, guard]


def wall_box(fitting=None, build=Build(), angle=0, pressed=False, lit=False, **where):
    """Its back is centred on the origin. `fitting` goes on the door: a `plate`, turned as it hangs.

    `angle` lets the door down: 4 rattles it, 90 is level. The door is tagged "box door".
    """
    front = -build.size[1]
    hinge = (0, front - 0.004, -build.door[2] / 2 - 0.002)
    controls = [
        s.group(things, at=(x, front, z), scale=build.controls)
        for things, (x, z) in ((_switch(pressed), build.switch), (_lamp(lit), build.lamp))
    ]
    door = s.rotate(_door(build, fitting), (angle, 0, 0), about=hinge)
    return s.group(_case(build), stage.tag(door, "box door"), controls, **where)
