"""Meshes as immutable values: every method returns a new mesh, and `+` joins two.

    mushroom = cone(1, 0.8).paint("#d8433a").move(y=1) + cylinder(0.3, 1).paint("#f4e6c8")
"""

import math
import random
from typing import NamedTuple

from kit import vector
from kit.color import darken, mix, rgba
from kit.vector import add, clamp, dot, normalize, triple


class Material(NamedTuple):
    name: str
    unlit: bool = False
    blended: bool = False


LIT = Material("lit")
GLOW = Material("glow", unlit=True)
GLASS = Material("glass", blended=True)  # as see-through as its colours' alpha says
HAZE = Material("haze", unlit=True, blended=True)
TINT = Material("tint")  # multiplied by the instance's tint: paint it white or grey
LIQUID = Material("liquid")
GLOWING_LIQUID = Material("liquid", unlit=True)


class Piece(NamedTuple):
    """Convex faces over shared points. A face's normal is cross(b - a, c - a) of its first corners."""

    points: list
    faces: list
    colors: list  # for each face, one colour per corner
    material: Material = LIT
    crease: float = 0.0  # faces that meet at less than this angle are shaded as one smooth surface
    weights: list | None = None  # for each point, pairs of joint name and weight

    def face_normals(self):
        """Not normalised: each is as long as twice its face's area."""
        normals = []
        for face in self.faces:
            x = y = z = 0.0
            px, py, pz = self.points[face[-1]]
            for index in face:
                qx, qy, qz = self.points[index]
                x += (py - qy) * (pz + qz)
                y += (pz - qz) * (px + qx)
                z += (px - qx) * (py + qy)
                px, py, pz = qx, qy, qz
            normals.append((x, y, z))
        return normals

    def face_centres(self):
        return [tuple(sum(axis) / len(face) for axis in zip(*(self.points[i] for i in face))) for face in self.faces]

    def corner_normals(self):
        normals = [normalize(normal) for normal in self.face_normals()]
        if not self.crease:
            return [(normal,) * len(face) for face, normal in zip(self.faces, normals)]
        around = [[] for _ in self.points]
        for face, normal in zip(self.faces, normals):
            for index in face:
                around[index].append(normal)
        limit = math.cos(math.radians(self.crease)) - 1e-6

        def blended(index, own):
            total = vector.ZERO
            for normal in around[index]:
                if dot(normal, own) >= limit:
                    total = add(total, normal)
            return normalize(total)

        return [tuple(blended(index, normal) for index in face) for face, normal in zip(self.faces, normals)]

    def flipped(self):
        return self._replace(faces=[face[::-1] for face in self.faces], colors=[row[::-1] for row in self.colors])


class Mesh:
    def __init__(self, pieces=()):
        self.pieces = tuple(pieces)

    def __add__(self, other):
        return Mesh(self.pieces + other.pieces)

    def _each(self, change):
        return Mesh(change(piece) for piece in self.pieces)

    @property
    def triangle_count(self):
        return sum(len(face) - 2 for piece in self.pieces for face in piece.faces)

    def bounds(self):
        """The lowest and the highest corner."""
        axes = list(zip(*(point for piece in self.pieces for point in piece.points)))
        return tuple(map(min, axes)), tuple(map(max, axes))

    # Placing

    def transform(self, matrix):
        moved = self._each(lambda piece: piece._replace(points=vector.transform(matrix, piece.points)))
        return moved.inside_out() if vector.is_mirroring(matrix) else moved

    def move(self, x=0.0, y=0.0, z=0.0):
        return self.transform(vector.matrix((x, y, z)))

    def rotate(self, x=0.0, y=0.0, z=0.0):
        return self.transform(vector.matrix(rotation=vector.euler(x, y, z)))

    def scale(self, x, y=None, z=None):
        return self.transform(vector.matrix(scale=(x, x, x) if y is None else (x, y, z)))

    def place(self, position=vector.ZERO, rotation=vector.ZERO, scale=1.0):
        return self.transform(vector.matrix(position, vector.euler(*rotation), triple(scale)))

    def aim(self, direction, at=vector.ZERO):
        """Turns +y toward `direction`, then moves to `at`."""
        return self.transform(vector.matrix(at, vector.rotation_between(vector.UP, direction)))

    def flip_x(self):
        """The mirror image. What was bound to a joint of one side is bound to the other side's."""

        def swap_sides(piece):
            if piece.weights is None:
                return piece
            return piece._replace(weights=[tuple((other_side(j), w) for j, w in pairs) for pairs in piece.weights])

        return self.scale(-1, 1, 1)._each(swap_sides)

    def mirror(self):
        """The mesh together with its mirror image."""
        return self + self.flip_x()

    def around(self, count, start=0.0):
        """`count` copies, evenly turned about the y axis."""
        return join(self.rotate(y=start + 360 * index / count) for index in range(count))

    # Shaping

    def warp(self, move_point):
        return self._each(lambda piece: piece._replace(points=[move_point(point) for point in piece.points]))

    def jitter(self, amount, seed=0):
        """Roughens the surface; points that coincide stay together."""
        reach = triple(amount)

        def shake(point):
            chance = random.Random(hash((seed, *(round(value, 3) for value in point))))
            return tuple(value + chance.uniform(-limit, limit) for value, limit in zip(point, reach))

        return self.warp(shake)

    def without(self, is_hidden):
        """Drops the faces for which `is_hidden(centre, normal)` holds."""

        def hidden(piece):
            faces = zip(piece.face_centres(), piece.face_normals())
            return [is_hidden(centre, normalize(normal)) for centre, normal in faces]

        return self._without_faces(hidden)

    def without_inside(self, radii, at=vector.ZERO):
        """Drops the faces whose every corner lies inside the ellipsoid with these radii about `at`."""
        radii = triple(radii)

        def is_inside(point):
            return sum(((p - c) / r) ** 2 for p, c, r in zip(point, at, radii)) < 1

        def hidden(piece):
            inside = [is_inside(point) for point in piece.points]
            return [all(inside[corner] for corner in face) for face in piece.faces]

        return self._without_faces(hidden)

    def _without_faces(self, hidden):
        """Drops the faces of each piece that `hidden(piece)`, one truth value for each face, marks."""

        def prune(piece):
            kept = [index for index, is_hidden in enumerate(hidden(piece)) if not is_hidden]
            return piece._replace(faces=[piece.faces[i] for i in kept], colors=[piece.colors[i] for i in kept])

        return self._each(prune)

    def without_underside(self):
        return self.without(lambda _, normal: normal[1] < -0.9)

    def inside_out(self):
        return self._each(Piece.flipped)

    def two_sided(self):
        return self + self.inside_out()

    def smooth(self, crease=180.0):
        return self._each(lambda piece: piece._replace(crease=crease))

    def flat(self):
        return self.smooth(0.0)

    # Colouring

    def material(self, material):
        return self._each(lambda piece: piece._replace(material=material))

    def paint(self, color, material=None):
        color = rgba(color)
        painted = self._each(lambda piece: piece._replace(colors=[(color,) * len(face) for face in piece.faces]))
        return painted.material(material) if material else painted

    def glow(self, color):
        return self.paint(color, GLOW)

    def paint_faces(self, choose):
        """`choose(centre, normal)` gives a face's colour, or None to leave it as it is."""

        def repaint(piece):
            chosen = map(choose, piece.face_centres(), map(normalize, piece.face_normals()))
            rows = [(rgba(color),) * len(row) if color else row for color, row in zip(chosen, piece.colors)]
            return piece._replace(colors=rows)

        return self._each(repaint)

    def recolor(self, change):
        """`change(point, colour)` gives each corner's new colour."""

        def repaint(piece):
            rows = [
                tuple(rgba(change(piece.points[index], color)) for index, color in zip(face, row))
                for face, row in zip(piece.faces, piece.colors)
            ]
            return piece._replace(colors=rows)

        return self._each(repaint)

    def gradient(self, low, high, axis=1):
        """Paints from `low` at the mesh's one end to `high` at the other."""
        start, end = (corner[axis] for corner in self.bounds())
        return self.recolor(lambda point, _: mix(low, high, (point[axis] - start) / (end - start or 1)))

    def grounded(self, amount=0.3, height=None):
        """Darkens toward the bottom, fading out at `height` above it. What glows stays bright."""
        bottom, top = (corner[1] for corner in self.bounds())
        reach = height or top - bottom or 1

        def shade(point, color):
            return darken(color, amount * (1 - clamp((point[1] - bottom) / reach)))

        return self._each(lambda piece: piece if piece.material.unlit else Mesh([piece]).recolor(shade).pieces[0])

    # Skinning

    def bind(self, joint):
        """Makes whatever follows no joint yet follow this one."""
        return self.weigh(lambda _: ((joint, 1.0),))

    def weigh(self, weights_at):
        """Like `bind`, with `weights_at(point)` giving up to four pairs of joint name and weight."""

        def attach(piece):
            return piece if piece.weights else piece._replace(weights=[weights_at(point) for point in piece.points])

        return self._each(attach)


def join(meshes):
    return Mesh(piece for mesh in meshes for piece in mesh.pieces)


def other_side(joint):
    """"hand_l" for "hand_r" and the reverse; a joint on the middle line is its own opposite."""
    return joint[:-2] + {"_l": "_r", "_r": "_l"}.get(joint[-2:], joint[-2:])
