"""Outlines, written as SVG path text (absolute M, L, H, V, Q, C and Z), and the geometry done on them."""

import math
import re
from typing import NamedTuple

_KAPPA = 0.5523  # How far a cubic's handles reach to follow a quarter circle.
_ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "C": 6}


class Contour(NamedTuple):
    points: list
    closed: bool


def polar(x, y, radius, degrees):
    """The point at a bearing from (x, y): 0 is up, 90 is right."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def polyline(points):
    return "M" + " ".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def ellipse(x, y, rx, ry):
    a, b = rx * _KAPPA, ry * _KAPPA
    return (f"M{x} {y - ry}C{x + a} {y - ry} {x + rx} {y - b} {x + rx} {y} {x + rx} {y + b} {x + a} {y + ry} {x} "
            f"{y + ry} {x - a} {y + ry} {x - rx} {y + b} {x - rx} {y} {x - rx} {y - b} {x - a} {y - ry} {x} {y - ry}Z")


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def ring(x, y, outer, inner):
    return circle(x, y, outer) + circle(x, y, inner)


def box(left, top, right, bottom, radius=0, bottom_radius=None):
    r, s = radius, radius if bottom_radius is None else bottom_radius
    a, b = r * (1 - _KAPPA), s * (1 - _KAPPA)
    return (f"M{left + r} {top}H{right - r}C{right - a} {top} {right} {top + a} {right} {top + r}V{bottom - s}"
            f"C{right} {bottom - b} {right - b} {bottom} {right - s} {bottom}H{left + s}"
            f"C{left + b} {bottom} {left} {bottom - b} {left} {bottom - s}V{top + r}"
            f"C{left} {top + a} {left + a} {top} {left + r} {top}Z")


def star(x, y, outer, inner, tips=5, turn=0):
    return polygon(polar(x, y, inner if i % 2 else outer, turn + i * 180 / tips) for i in range(tips * 2))


def sparkle(x, y, radius, waist=0.14):
    r, w = radius, radius * waist
    return (f"M{x} {y - r}Q{x + w} {y - w} {x + r} {y} {x + w} {y + w} {x} {y + r} "
            f"{x - w} {y + w} {x - r} {y} {x - w} {y - w} {x} {y - r}Z")


def arc_points(x, y, radius, start, end):
    steps = max(2, round(abs(end - start) / 4))
    return [polar(x, y, radius, start + (end - start) * i / steps) for i in range(steps + 1)]


def arc(x, y, radius, start, end):
    return polyline(arc_points(x, y, radius, start, end))


def wedge(x, y, radius, start, end):
    return polygon([(x, y)] + arc_points(x, y, radius, start, end))


def crescent(x, y, radius, thickness, start, end, lean=1.0):
    """An arc that swells inwards between two sharp ends; a lean above 1 moves the swell towards the end."""
    outer = arc_points(x, y, radius, start, end)
    shares = [i / (len(outer) - 1) for i in range(len(outer))]
    inner = [polar(x, y, radius - thickness * math.sin(math.pi * t ** lean), start + (end - start) * t) for t in shares]
    return polygon(outer + inner[::-1])


def cross(x, y, reach, half_width):
    r, w = reach, half_width
    quarter = [(-w, -r), (w, -r), (w, -w)]
    points = []
    for _ in range(4):
        points += quarter
        quarter = [(-b, a) for a, b in quarter]
    return polygon((x + a, y + b) for a, b in points)


def rounded(path, radius):
    """A polygon with its corners rounded off."""
    points = flatten(path, step=math.inf)[0].points
    pieces = []
    for i, corner in enumerate(points):
        before, after = (_toward(corner, points[(i + side) % len(points)], radius) for side in (-1, 1))
        pieces.append(f"{'L' if i else 'M'}{before[0]} {before[1]}Q{corner[0]} {corner[1]} {after[0]} {after[1]}")
    return "".join(pieces) + "Z"


def flatten(path, step=2.5):
    """The contours of a path, as points about `step` apart."""
    contours = []
    for letter, text in re.findall(r"([MLHVQCZ])([^MLHVQCZ]*)", path):
        if letter == "Z":
            points = contours[-1].points
            if math.dist(points[0], points[-1]) > 1e-6:
                _follow(points, [points[0]], step)
            contours[-1] = Contour(points[:-1], True)
            continue
        numbers = [float(word) for word in text.split()]
        for i in range(0, len(numbers), _ARGUMENTS[letter]):
            values = numbers[i:i + _ARGUMENTS[letter]]
            if letter == "M" and i == 0:
                contours.append(Contour([tuple(values)], False))
                continue
            points = contours[-1].points
            if letter == "H":
                values = [values[0], points[-1][1]]
            elif letter == "V":
                values = [points[-1][0], values[0]]
            _follow(points, list(zip(values[::2], values[1::2])), step)
    return contours


def rims(contours, direction, near_depth, far_depth):
    """The strips inside a shape where light travelling along `direction` enters it, and where it leaves."""
    dx, dy = direction
    turned = [[(x * dy - y * dx, x * dx + y * dy) for x, y in contour.points] for contour in contours]
    outlines = [list(zip(points, points[1:] + points[:1])) for points in turned]
    edges = [(*a, *b) for outline in outlines for a, b in outline]
    near, far = [], []
    for outline in outlines:
        runs = []
        for a, b in outline:
            u, v = (a[0] + b[0]) / 2 + 1e-7, (a[1] + b[1]) / 2
            hits = [v0 + (v1 - v0) * (u - u0) / (u1 - u0) - v for u0, v0, u1, v1 in edges if (u0 < u) != (u1 < u)]
            ahead = [hit for hit in hits if hit > 0.01]
            lit = len(ahead) % 2 == 1
            thickness = min(ahead) if lit else min((-hit for hit in hits if hit < -0.01), default=0)
            depth = min(near_depth, thickness * 0.25) if lit else -min(far_depth, thickness * 0.33)
            if not runs or runs[-1][0] != lit:
                runs.append((lit, [a], []))
            runs[-1][1].append(b)
            runs[-1][2].append((u, v + depth))
        if len(runs) > 1 and runs[0][0] == runs[-1][0]:
            lit, outer, inner = runs.pop()
            runs[0] = (lit, outer + runs[0][1], inner + runs[0][2])
        for lit, outer, inner in runs:
            strip = [(u * dy + v * dx, v * dy - u * dx) for u, v in outer + inner[::-1]]
            (near if lit else far).append(Contour(strip, True))
    return near, far


def _toward(start, end, distance):
    share = min(0.5, distance / math.dist(start, end))
    return start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share


def _follow(points, controls, step):
    """Extends `points` along the Bezier curve of any degree that starts at their last one."""
    controls = [points[-1]] + controls
    length = sum(math.dist(a, b) for a, b in zip(controls, controls[1:]))
    if length == 0:
        return
    count = max(1, math.ceil(length / step))
    for i in range(1, count + 1):
        t, level = i / count, controls
        while len(level) > 1:
            level = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(level, level[1:])]
        points.append(level[0])
