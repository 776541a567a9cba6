"""Vectors, quaternions (x, y, z, w) and affine matrices (three rows of four), all as plain tuples.

Game space: y up, +z away from the camera, +x to its right. Angles are degrees and apply in the order z, x, y: a
positive x tips +y toward +z, a positive y turns +z toward +x, a positive z tips +x toward +y.
"""

import math

ZERO = (0.0, 0.0, 0.0)
ONE = (1.0, 1.0, 1.0)
UP = (0.0, 1.0, 0.0)
NO_ROTATION = (0.0, 0.0, 0.0, 1.0)


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def mul(a, factor):
    return (a[0] * factor, a[1] * factor, a[2] * factor)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.hypot(*a)


def normalize(a):
    size = math.hypot(*a)
    return mul(a, 1 / size) if size > 1e-12 else ZERO


def lerp(a, b, t):
    """Blends two tuples of any length."""
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def clamp(value, low=0.0, high=1.0):
    return max(low, min(high, value))


def triple(value):
    """A number stands for the same value on all three axes."""
    return (value, value, value) if isinstance(value, (int, float)) else tuple(value)


def curve(points, steps=3):
    """A smooth path through `points` (tuples of any length), with `steps` segments from each to the next."""
    padded = [points[0], *points, points[-1]]
    path = []
    for span in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (step / steps for step in range(steps)):
            weights = (t * (t * (2 - t) - 1), t * t * (3 * t - 5) + 2, t * (t * (4 - 3 * t) + 1), t * t * (t - 1))
            path.append(tuple(sum(w * value for w, value in zip(weights, axis)) / 2 for axis in zip(*span)))
    return path + [tuple(points[-1])]


def euler(x=0.0, y=0.0, z=0.0):
    hx, hy, hz = math.radians(x) / 2, math.radians(y) / 2, math.radians(z) / 2
    yaw_and_pitch = compose((0, math.sin(hy), 0, math.cos(hy)), (math.sin(hx), 0, 0, math.cos(hx)))
    return compose(yaw_and_pitch, (0, 0, math.sin(hz), math.cos(hz)))


def compose(a, b):
    """The rotation `b`, then `a`."""
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (
        aw * bx + ax * bw + ay * bz - az * by,
        aw * by - ax * bz + ay * bw + az * bx,
        aw * bz + ax * by - ay * bx + az * bw,
        aw * bw - ax * bx - ay * by - az * bz,
    )


def rotation_between(source, target):
    source, target = normalize(source), normalize(target)
    if dot(source, target) < -0.99999:
        return (*perpendicular(source), 0.0)
    halfway = normalize(add(source, target))
    return (*cross(source, halfway), dot(source, halfway))


def perpendicular(direction):
    """A unit vector at right angles to `direction`, as near to +x as can be."""
    direction = normalize(direction)
    hint = (1, 0, 0) if abs(direction[0]) < 0.95 else (0, 0, 1)
    return normalize(sub(hint, mul(direction, dot(hint, direction))))


def matrix(position=ZERO, rotation=NO_ROTATION, scale=ONE):
    x, y, z, w = rotation
    sx, sy, sz = scale
    return (
        ((1 - 2 * (y * y + z * z)) * sx, 2 * (x * y - z * w) * sy, 2 * (x * z + y * w) * sz, position[0]),
        (2 * (x * y + z * w) * sx, (1 - 2 * (x * x + z * z)) * sy, 2 * (y * z - x * w) * sz, position[1]),
        (2 * (x * z - y * w) * sx, 2 * (y * z + x * w) * sy, (1 - 2 * (x * x + y * y)) * sz, position[2]),
    )


def multiply(a, b):
    """The transform `b`, then `a`."""
    columns = tuple(zip(*b, (0, 0, 0, 1)))
    return tuple(tuple(r[0] * c[0] + r[1] * c[1] + r[2] * c[2] + r[3] * c[3] for c in columns) for r in a)


def transform(m, points):
    (a, b, c, d), (e, f, g, h), (i, j, k, l) = m
    return [(a * x + b * y + c * z + d, e * x + f * y + g * z + h, i * x + j * y + k * z + l) for x, y, z in points]


def is_mirroring(m):
    return dot(cross(m[0], m[1]), m[2]) < 0
