"""The camera of a view, and placing things in the set by where they must appear on the screen.

Screen points are (x, y) and rectangles (left, top, width, height), in content units. A plane is named
by one keyword: `x=`, `y=` or `z=` a coordinate, `depth=` metres before the camera, or
`plane=(point, normal)`.
"""

import math

import bpy
import numpy as np
from mathutils import Euler, Matrix, Vector

from kit import stage

SENSOR_WIDTH = 36
FITTING_ROUNDS = 12


class Camera:
    """Creating one makes it the view's camera.

    `lens` is in millimetres, 36 of which span the canvas's width; `ortho`, a width in metres, makes the
    projection parallel. `centre` is the screen point at which `looking_at` appears: moving it shifts the
    lens, which keeps uprights upright. `roll` is in degrees. `fstop` blurs what is not at `looking_at`.
    """

    def __init__(self, at, looking_at, lens=35, roll=0, centre=None, ortho=None, fstop=None):
        self.width, self.height = stage.canvas()
        self.centre = Vector(centre or (self.width / 2, self.height / 2))
        self.ortho = ortho
        self.focal = self.width * lens / SENSOR_WIDTH
        sight = Vector(looking_at) - Vector(at)
        self.rotation = _aim(sight) @ Matrix.Rotation(math.radians(roll), 3, "Z")

        data = bpy.data.cameras.new("camera")
        data.lens, data.sensor_width, data.sensor_fit = lens, SENSOR_WIDTH, "HORIZONTAL"
        data.clip_start, data.clip_end = 0.005, 500
        data.shift_x = (self.width / 2 - self.centre.x) / self.width
        data.shift_y = (self.centre.y - self.height / 2) / self.width
        if ortho:
            data.type, data.ortho_scale = "ORTHO", ortho
        if fstop:
            data.dof.use_dof, data.dof.aperture_fstop, data.dof.focus_distance = True, fstop, sight.length
        self.object = bpy.data.objects.new("camera", data)
        self.object.location = at
        self.object.rotation_euler = self.rotation.to_euler()
        bpy.context.scene.collection.objects.link(self.object)
        bpy.context.scene.camera = self.object

    @classmethod
    def orbiting(cls, subject, distance, right, up, **options):
        """A camera that looks at a place from the front, carried `right` and `up` around it by degrees."""
        swing = Euler((-math.radians(up), 0, math.radians(right))).to_matrix()
        return cls(Vector(subject) + swing @ Vector((0, -distance, 0)), subject, **options)

    @classmethod
    def facing(cls, place, point, scale, distance, aside=(0, 0), upwards=False, fstop=None):
        """A camera that shows `place` at a screen point, and its upright plane at `scale` units to the metre.

        Standing `aside` by (right, up) metres shows the sides of things and moves nothing in that plane.
        With `upwards` the plane is a ceiling, and -Y is at the top of the screen.
        """
        sight = Vector((0, 0, 1) if upwards else (0, 1, 0))
        eye = Vector(place) + _aim(sight) @ Vector((*aside, distance))
        centre = (point[0] + aside[0] * scale, point[1] - aside[1] * scale)
        lens = scale * distance * SENSOR_WIDTH / stage.canvas()[0]
        return cls(eye, eye + sight * distance, lens, centre=centre, fstop=fstop)

    @classmethod
    def framing(cls, thing, rect, direction=(0, -1, 0), lens=50, roll=0):
        """A camera, off in `direction` from an object, that sees it as large as fits in a rectangle."""
        points = np.array(stage.vertices(thing))
        middle = Vector((points.min(0) + points.max(0)) / 2)
        reach = float(np.linalg.norm(np.ptp(points, axis=0))) * (1 + lens / 18)
        camera = cls(middle + Vector(direction).normalized() * reach, middle, lens, roll)
        for _ in range(FITTING_ROUNDS):
            seen = camera._bounds(points)
            distance = (middle - camera.position).dot(camera.forward)
            here, there = (camera.hit(middle_of(each), depth=distance) for each in (seen, rect))
            excess = max(seen[2] / rect[2], seen[3] / rect[3])
            camera.object.location += here - there - camera.forward * distance * (excess - 1) * 0.7
        return camera

    @property
    def position(self):
        return self.object.location.copy()

    @property
    def forward(self):
        return self.rotation @ Vector((0, 0, -1))

    def ray(self, point):
        """The origin and direction of the line of sight through a screen point."""
        offset = Vector((point[0] - self.centre.x, self.centre.y - point[1], 0))
        if self.ortho:
            return self.position + self.rotation @ offset * (self.ortho / self.width), self.forward
        return self.position, (self.rotation @ offset + self.forward * self.focal).normalized()

    def hit(self, point, **plane):
        """The place on a plane that appears at a screen point: `camera.hit((240, 250), z=0)`."""
        anchor, normal = self._plane(**plane)
        origin, direction = self.ray(point)
        return origin + direction * ((anchor - origin).dot(normal) / direction.dot(normal))

    def surface(self, point):
        """The place on whatever has been built so far that appears at a screen point."""
        bpy.context.view_layer.update()
        found, place, *_ = bpy.context.scene.ray_cast(bpy.context.evaluated_depsgraph_get(), *self.ray(point))
        if not found:
            raise ValueError(f"nothing is seen at {point}")
        return place

    def span(self, rect, **plane):
        """The centre, width and height in metres of the patch of a plane that a rectangle covers."""
        left, top, width, height = rect
        x, y = middle_of(rect)
        across = self.hit((left + width, y), **plane) - self.hit((left, y), **plane)
        upper, lower = self.hit((x, top), **plane), self.hit((x, top + height), **plane)
        return (upper + lower) / 2, across.length, (upper - lower).length

    def project(self, place):
        """The screen point at which a place appears."""
        return tuple(self._project(np.array([place]))[0])

    def rect_of(self, thing):
        """The rectangle that an object covers on the screen."""
        return tuple(round(float(side), 1) for side in self._bounds(np.array(stage.vertices(thing))))

    def fit(self, thing, rect, resize=True, **plane):
        """Centres an unparented object in a rectangle, its origin on a plane, as large as fits."""
        thing.location = self.hit(middle_of(rect), **plane)
        points = np.array(stage.vertices(thing)) - np.array(thing.location)
        scale = 1.0
        for _ in range(FITTING_ROUNDS):
            seen = self._bounds(points * scale + np.array(thing.location))
            miss = Vector(middle_of(rect)) - Vector(middle_of(seen))
            thing.location = self.hit(Vector(self.project(thing.location)) + miss, **plane)
            if resize:
                scale *= min(rect[2] / seen[2], rect[3] / seen[3])
        thing.scale *= scale
        return thing

    def _plane(self, x=None, y=None, z=None, depth=None, plane=None):
        if depth is not None:
            return self.position + self.forward * depth, self.forward
        for normal, offset in zip(Matrix.Identity(3), (x, y, z)):
            if offset is not None:
                return normal * offset, normal.copy()
        return Vector(plane[0]), Vector(plane[1])

    def _project(self, points):
        local = (points - np.array(self.position)) @ np.array(self.rotation)
        scale = self.width / self.ortho if self.ortho else self.focal / -local[:, 2:]
        return np.array(self.centre) + local[:, :2] * scale * (1, -1)

    def _bounds(self, points):
        seen = self._project(points)
        return (*seen.min(0), *np.ptp(seen, axis=0))


def middle_of(rect):
    return rect[0] + rect[2] / 2, rect[1] + rect[3] / 2


def around(point, width, height=None):
    """The rectangle of a size that is centred on a screen point."""
    height = height or width
    return point[0] - width / 2, point[1] - height / 2, width, height


def inset(rect, margin):
    return rect[0] + margin, rect[1] + margin, rect[2] - 2 * margin, rect[3] - 2 * margin


def _aim(sight):
    """The rotation that looks along `sight` with Z up; looking straight up or down, +X is to the right."""
    back = -sight.normalized()
    right = Vector((0, 0, 1)).cross(back)
    right = right.normalized() if right.length > 1e-6 else Vector((1, 0, 0))
    return Matrix((right, back.cross(right), back)).transposed()
