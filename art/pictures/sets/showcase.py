"""Light and cameras for a carried thing, which is shown alone over the darkened room."""

from kit import lights, stage
from kit.camera import SENSOR_WIDTH, Camera


def light(camera, subject=(0, 0, 0), strength=1.0):
    lights.studio(camera, subject, 0.62 * strength)
    # A low panel in front gives flat metal a sheen where it would mirror only the dark.
    reach = (camera.position - camera.hit(camera.centre, plane=(subject, camera.forward))).length
    at = camera.position + camera.rotation.col[0] * reach * 0.45 - camera.rotation.col[1] * reach * 0.2
    lights.area(at, subject, 2 * strength * reach**2, reach * 0.7, lights.SOFT)


def show(thing, rect, strength=1.0):
    """Frames and lights a thing that has been turned to face -Y."""
    light(Camera.framing(thing, rect, lens=55), strength=strength)


def head_on(origin, unit, eye=(0, 0), distance=0.6):
    """A camera for which the plane y = 0 is the screen: `unit` metres to a unit, its origin at `origin`.

    `eye` (x, z) moves the viewpoint, to show some depth, without moving anything in that plane.
    """
    x, z = eye
    lens = distance / unit * SENSOR_WIDTH / stage.canvas()[0]
    return Camera((x, -distance, z), (x, 0, z), lens, centre=(origin[0] + x / unit, origin[1] - z / unit))


class Frame:
    """A picture of some size centred on a point of the screen; turns screen places into its own."""

    def __init__(self, size, centre):
        self.size = size
        self.corner = (centre[0] - size[0] / 2, centre[1] - size[1] / 2)

    def __call__(self, x, y, *extent):
        return (x - self.corner[0], y - self.corner[1], *extent)
