"""Geometry on the ground plane. A point is (x, z); a polygon is a list of points, counter-clockwise from above."""

import math


def heading_vector(degrees):
    """The direction of a turn about the vertical axis: 0 is +z, 90 is +x."""
    angle = math.radians(degrees)
    return math.sin(angle), math.cos(angle)


def heading_of(direction):
    return math.degrees(math.atan2(direction[0], direction[1]))


def step(point, direction, length):
    return point[0] + direction[0] * length, point[1] + direction[1] * length


def between(a, b, share):
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


def direction_to(a, b):
    length = math.dist(a, b) or 1.0
    return (b[0] - a[0]) / length, (b[1] - a[1]) / length


def along(origin, direction, point):
    """How far the point lies from the origin, measured in that direction."""
    return (point[0] - origin[0]) * direction[0] + (point[1] - origin[1]) * direction[1]


def right_of(direction):
    return direction[1], -direction[0]


def edges(polygon):
    return zip(polygon, polygon[1:] + polygon[:1])


def area(polygon):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in edges(polygon)) / 2


def centroid(points):
    return sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points)


def bounds(points):
    """(least x, least z, greatest x, greatest z)"""
    xs, zs = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(zs), max(xs), max(zs)


def bounds_gap(a, b):
    """The free space between two bounds; negative where they overlap."""
    return max(a[0] - b[2], b[0] - a[2], a[1] - b[3], b[1] - a[3])


def rectangle(centre, width, depth):
    x, z = centre
    return [(x + sx * width / 2, z + sz * depth / 2) for sx, sz in ((-1, -1), (1, -1), (1, 1), (-1, 1))]


def regular(centre, radius, sides, turn=0.0):
    angles = (turn + math.tau * i / sides for i in range(sides))
    return [(centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a)) for a in angles]


def strip(a, b, width):
    """The rectangle of that width whose middle line runs from a to b."""
    side = right_of(direction_to(a, b))
    half = width / 2
    return [step(a, side, -half), step(a, side, half), step(b, side, half), step(b, side, -half)]


def contains(polygon, point):
    x, z = point
    inside = False
    for (ax, az), (bx, bz) in edges(polygon):
        if (az > z) != (bz > z) and x < ax + (bx - ax) * (z - az) / (bz - az):
            inside = not inside
    return inside


def distance_to_segment(point, a, b):
    dx, dz = b[0] - a[0], b[1] - a[1]
    share = ((point[0] - a[0]) * dx + (point[1] - a[1]) * dz) / (dx * dx + dz * dz or 1.0)
    share = 0.0 if share < 0 else 1.0 if share > 1 else share
    return math.hypot(point[0] - a[0] - dx * share, point[1] - a[1] - dz * share)


def depth_inside(polygon, point):
    """How far the point lies inside the polygon's edge; negative outside."""
    distance = min(distance_to_segment(point, a, b) for a, b in edges(polygon))
    return distance if contains(polygon, point) else -distance


def reach(polygon, origin, direction):
    """How far a ray from a point inside the polygon travels before it leaves."""
    nearest = math.inf
    for a, b in edges(polygon):
        ex, ez = b[0] - a[0], b[1] - a[1]
        cross = direction[0] * ez - direction[1] * ex
        if abs(cross) > 1e-9:
            ox, oz = a[0] - origin[0], a[1] - origin[1]
            along_ray = (ox * ez - oz * ex) / cross
            along_edge = (ox * direction[1] - oz * direction[0]) / cross
            if along_ray > 0 and -1e-6 <= along_edge <= 1 + 1e-6:
                nearest = min(nearest, along_ray)
    return nearest


def outward_normals(polygon):
    """One direction for each corner, halfway between those of its two edges."""
    sides = [right_of(direction_to(a, b)) for a, b in edges(polygon)]
    return [direction_to((0, 0), step(sides[i - 1], side, 1)) for i, side in enumerate(sides)]


def grown(polygon, margin):
    return [step(point, normal, margin) for point, normal in zip(polygon, outward_normals(polygon))]


def resampled(polygon, spacing):
    """Evenly spaced points along the polygon's edge."""
    length = sum(math.dist(a, b) for a, b in edges(polygon))
    count = max(3, round(length / spacing))
    points, walked = [], 0.0
    for a, b in edges(polygon):
        side = math.dist(a, b)
        while len(points) < count and len(points) * length / count < walked + side:
            points.append(between(a, b, (len(points) * length / count - walked) / side))
        walked += side
    return points


def clipped(polygon, window):
    """The part of the polygon that lies inside a convex window; empty when there is none."""
    for (ax, az), (bx, bz) in edges(window):
        sides = [(bx - ax) * (z - az) - (bz - az) * (x - ax) for x, z in polygon]
        kept = []
        for i, point in enumerate(polygon):
            if (sides[i - 1] < 0) != (sides[i] < 0):
                kept.append(between(polygon[i - 1], point, sides[i - 1] / (sides[i - 1] - sides[i])))
            if sides[i] >= 0:
                kept.append(point)
        polygon = kept
    return polygon if len(polygon) >= 3 and area(polygon) > 1e-3 else []


def cells(polygon, size, origin=(0.0, 0.0)):
    """Cuts the polygon along a square grid that has a crossing at the origin; yields (column, row, piece)."""
    x0, z0, x1, z1 = bounds(polygon)
    for row in range(math.floor((z0 - origin[1]) / size), math.ceil((z1 - origin[1]) / size)):
        z = origin[1] + (row + 0.5) * size
        band = clipped(polygon, rectangle(((x0 + x1) / 2, z), x1 - x0 + 2, size))
        for column in range(math.floor((x0 - origin[0]) / size), math.ceil((x1 - origin[0]) / size)):
            piece = band and clipped(band, rectangle((origin[0] + (column + 0.5) * size, z), size, size))
            if piece:
                yield column, row, piece


def _lattice(column, row):
    return math.sin(column * 127.1 + row * 311.7) * 43758.5453 % 1.0


def noise(point, size):
    """Smooth noise from 0 to 1 whose blotches are about `size` across."""
    x, z = point[0] / size, point[1] / size
    column, row = math.floor(x), math.floor(z)
    u, v = x - column, z - row
    u, v = u * u * (3 - 2 * u), v * v * (3 - 2 * v)
    near = _lattice(column, row) * (1 - u) + _lattice(column + 1, row) * u
    far = _lattice(column, row + 1) * (1 - u) + _lattice(column + 1, row + 1) * u
    return near * (1 - v) + far * v
