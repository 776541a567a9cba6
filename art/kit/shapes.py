"""White primitive meshes. Boxes, balls, rings and outlines are centred on the origin; what is turned stands on it.

Round shapes come smooth, with hard edges where they bend sharply; `flat()` gives them facets at the cost of vertices.
"""

import math

from kit import vector
from kit.color import WHITE
from kit.mesh import Mesh, Piece
from kit.vector import add, cross, dot, mul, normalize, sub, triple

ROUND = 65.0


def surface(points, faces, crease=0.0):
    """A mesh from raw points and convex faces, whose normals are cross(b - a, c - a)."""
    faces = [tuple(face) for face in faces]
    return Mesh([Piece(list(points), faces, [(WHITE,) * len(face) for face in faces], crease=crease)])


def polygon(*points):
    """One convex face, seen from one side."""
    return surface(points, [range(len(points))])


def loft(rings, caps=(True, True), crease=0.0):
    """Skins rings of equally many points; a ring of one point is a tip. Rings that rise run from +z toward +x."""
    points, rows = [], []
    for ring in rings:
        rows.append(range(len(points), len(points) + len(ring)))
        points += ring
    sides = max(map(len, rings))
    faces = []
    for low, high in zip(rows, rows[1:]):
        for side in range(sides):
            corners = ((low, side), (low, side + 1), (high, side + 1), (high, side))
            faces.append(tuple(dict.fromkeys(row[index % len(row)] for row, index in corners)))
    if caps[0]:
        faces.append(rows[0][::-1])
    if caps[1]:
        faces.append(rows[-1])
    return surface(points, [face for face in faces if len(face) > 2], crease)


def circle(radius, sides):
    """Pairs (x, z) from +z toward +x, with a flat side to the front."""
    angles = (math.tau * (side + 0.5) / sides for side in range(sides))
    return [(radius * math.sin(angle), radius * math.cos(angle)) for angle in angles]


def lathe(profile, sides=8, caps=(True, True)):
    """Turns pairs (radius, y), listed from the bottom up, about the y axis."""
    rings = [[(x, y, z) for x, z in circle(radius, sides)] if radius else [(0, y, 0)] for radius, y in profile]
    return loft(rings, caps, ROUND)


def cylinder(radius, height, sides=8, top=None, caps=(True, True)):
    """`top` is the upper radius, where it differs."""
    return lathe([(radius, 0), (radius if top is None else top, height)], sides, caps)


def cone(radius, height, sides=6, base=True):
    return lathe([(radius, 0), (0, height)], sides, (base, False))


def sphere(radius, sides=8, rings=5):
    """`radius` may be three radii."""
    angles = [math.pi * ring / rings for ring in range(1, rings)]
    profile = [(0, -1), *((math.sin(angle), -math.cos(angle)) for angle in angles), (0, 1)]
    return lathe(profile, sides).scale(*triple(radius)).smooth()


def dome(radius, sides=8, rings=3, base=False):
    """The upper half of a sphere."""
    angles = [math.pi / 2 * ring / rings for ring in range(rings)]
    profile = [*((math.cos(angle), math.sin(angle)) for angle in angles), (0, 1)]
    return lathe(profile, sides, (base, False)).scale(*triple(radius))


def disc(radius, sides=8):
    """Lies flat and faces up."""
    return polygon(*((x, 0, z) for x, z in circle(radius, sides)))


def torus(radius, thickness, sides=10, section=4):
    """Lies flat; `thickness` is the radius of its section."""
    angles = [math.tau * step / section for step in range(section + 1)]
    profile = [(radius - thickness * math.cos(angle), -thickness * math.sin(angle)) for angle in angles]
    return lathe(profile, sides, (False, False))


def box(width, height, depth, bevel=0.0, taper=1.0):
    """`taper` scales the top against the bottom: one factor, or one each for x and z."""
    x, y, z = width / 2, height / 2, depth / 2
    if bevel:

        def ring(inset, level):
            a, b, cut = x - inset, z - inset, bevel - inset * 0.6
            half = [(a - cut, b), (a, b - cut), (a, cut - b), (a - cut, -b)]
            return [(u, level, v) for u, v in half + [(-u, -v) for u, v in half]]

        rings = [ring(bevel, -y), ring(0, bevel - y), ring(0, y - bevel), ring(bevel, y)]
    else:
        rings = [[(x, level, z), (x, level, -z), (-x, level, -z), (-x, level, z)] for level in (-y, y)]
    taper_x, taper_z = (taper, taper) if isinstance(taper, (int, float)) else taper

    def narrow(point):
        rise = point[1] / height + 0.5
        return (point[0] * (1 + (taper_x - 1) * rise), point[1], point[2] * (1 + (taper_z - 1) * rise))

    return loft(rings).warp(narrow)


def tube(path, radius, sides=6, caps=(True, True)):
    """Follows `path` (see vector.curve). `radius` is a number, or several spread along it; 0 makes a tip."""
    radii = [radius] if isinstance(radius, (int, float)) else list(radius)
    rings, across = [], None
    for index, centre in enumerate(path):
        along = normalize(sub(path[min(index + 1, len(path) - 1)], path[max(index - 1, 0)]))
        across = normalize(sub(across, mul(along, dot(across, along)))) if across else vector.perpendicular(along)
        front = cross(across, along)
        whole, part = divmod(index * (len(radii) - 1) / (len(path) - 1), 1)
        size = radii[int(whole)] * (1 - part) + radii[min(int(whole) + 1, len(radii) - 1)] * part
        ring = [add(centre, add(mul(across, x), mul(front, z))) for x, z in circle(size, sides)]
        rings.append(ring if size else [centre])
    return loft(rings, caps, ROUND if sides > 5 else 95.0)


def sheet(outline):
    """Fills an outline of pairs (x, y), which may be concave; it faces +z."""
    outline = _counterclockwise(outline)
    return surface([(x, y, 0) for x, y in outline], _triangulate(outline))


def extrude(outline, depth, bevel=0.0):
    """Gives an outline of pairs (x, y), which may be concave, a thickness along z."""
    outline = _counterclockwise(outline)
    half = depth / 2
    if bevel:
        face = _inset(outline, bevel)
        shoulder = max(half - bevel, 0)
        layers = [(face, -half), *((outline, z) for z in sorted({-shoulder, shoulder})), (face, half)]
    else:
        face = outline
        layers = [(outline, -half), (outline, half)]
    rim = loft([[(x, y, z) for x, y in layer] for layer, z in layers], (False, False))
    return rim + sheet(face).move(z=half) + sheet(face).inside_out().move(z=-half)


def prism(outline, height, bottom=False):
    """Raises a floor plan of pairs (x, z), which may be concave, from the ground."""
    solid = extrude(outline, height).rotate(x=90).move(y=height / 2)
    return solid if bottom else solid.without_underside()


def star(points, outer, inner):
    """An outline with its first tip straight up."""
    corners = ((inner if index % 2 else outer, math.pi * index / points) for index in range(points * 2))
    return [(radius * math.sin(angle), radius * math.cos(angle)) for radius, angle in corners]


def _turn(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _counterclockwise(outline):
    outline = list(outline)
    area = sum(_turn((0, 0), a, b) for a, b in zip(outline, outline[1:] + outline[:1]))
    return outline if area > 0 else outline[::-1]


def _inset(outline, distance):
    moved = []
    for before, point, after in zip(outline[-1:] + outline[:-1], outline, outline[1:] + outline[:1]):
        first, second = (normalize((a[1] - b[1], b[0] - a[0], 0)) for a, b in ((before, point), (point, after)))
        inward = mul(add(first, second), distance / max(1 + dot(first, second), 0.3))
        moved.append((point[0] + inward[0], point[1] + inward[1]))
    return moved


def _triangulate(outline):
    """Clips ears; where an outline crosses itself and has none, it clips the first corner."""
    left = list(range(len(outline)))

    def is_ear(corners):
        a, b, c = (outline[index] for index in corners)
        others = (outline[index] for index in left if outline[index] not in (a, b, c))
        return _turn(a, b, c) > 0 and all(min(_turn(a, b, p), _turn(b, c, p), _turn(c, a, p)) < 0 for p in others)

    triangles = []
    while len(left) > 2:
        candidates = [(left[index - 2], left[index - 1], left[index]) for index in range(len(left))]
        triangles.append(next(filter(is_ear, candidates), candidates[0]))
        left.remove(triangles[-1][1])
    return triangles
