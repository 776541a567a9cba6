"""The ground of a room. Everything here lies just under y = 0, so that shadows and telegraphs are drawn over it."""

import functools
import math

from kit.color import darken, lighten, mix, rgba
from kit.mesh import GLOW, LIT, Mesh, Piece
from kit.shapes import star
from kit.vector import clamp
from places import plane

SOIL, PATCH, TRAIL_EDGE, TRAIL, SLAB, PLAZA_BED, PLAZA, INLAY = (-0.16 + 0.02 * layer for layer in range(8))
TILE = 3.6
UNDER_WALL = 1.0  # how far the floor goes on beyond the walkable edge


class Carpet:
    """Collects flat, convex polygons that face up."""

    def __init__(self, material=LIT):
        self._piece = Piece([], [], [], material)

    def add(self, polygon, height, color):
        """`color` is a colour, or a function that gives one for each corner."""
        corners = polygon[::-1]
        first = len(self._piece.points)
        self._piece.points.extend((x, height, z) for x, z in corners)
        self._piece.faces.append(tuple(range(first, first + len(corners))))
        self._piece.colors.append(tuple(rgba(color(point) if callable(color) else color) for point in corners))

    def add_fan(self, polygon, centre, height, color):
        for a, b in plane.edges(polygon):
            self.add([centre, a, b], height, color)

    def add_slab(self, polygon, height, color):
        """A paving stone, whose thickness is painted: a dark line along its near edges."""
        self.add(polygon, height, color)
        edge = (lambda point: darken(color(point), 0.22)) if callable(color) else darken(color, 0.22)
        for a, b in plane.edges(polygon):
            if b[0] - a[0] > 0.3:
                self.add([(a[0], a[1] - 0.2), (b[0], b[1] - 0.2), b, a], height - 0.01, edge)

    def mesh(self):
        return Mesh([self._piece])


def _shrunk(polygon, share):
    middle = plane.centroid(polygon)
    return [plane.between(middle, point, share) for point in polygon]


def _blob(centre, radius, chance, sides=10):
    stretch = chance.uniform(1, 1.35)
    return [(centre[0] + x * size * stretch, centre[1] + z * size) for x, z in plane.regular((0, 0), radius, sides)
            for size in [chance.uniform(0.85, 1.1)]]


class Floor:
    def __init__(self, room, colors, chance, trails=None, plaza_radius=None):
        """`trails` are pairs of points; by default one leads from each bridge to the centre."""
        self._room, self._colors, self._chance = room, colors, chance
        self._carpet, self._glow = Carpet(), Carpet(GLOW)
        self._outline = plane.grown(room.floor, UNDER_WALL)
        self._shade_at = functools.cache(self._shade_at)
        self._trails = trails or [(bridge.start if bridge.source is room else bridge.end, room.centre)
                                  for bridge in room.bridges]
        self._plaza_radius = plaza_radius or (12.5 if room.is_boss_room else chance.choice((4.6, 4.6, 7.2)))

    def is_bare(self, point, margin=0.0):
        """Whether the point is clear of the trails and the plaza."""
        return (math.dist(point, self._room.centre) > self._plaza_radius + 0.8 + margin
                and all(plane.distance_to_segment(point, *trail) > 3.4 + margin for trail in self._trails))

    def mesh(self):
        style = self._colors.floor
        self._lay_soil(checkered=style == "lawn")
        if style == "slabs":
            self._lay_slabs(plane.cells(self._outline, TILE, self._room.centre))
        elif style == "basalt":
            self._lay_slabs(self._hexagons())
            self._lay_embers()
        else:
            self._lay_patches(7 if style == "wild" else 0)
            for trail in self._trails:
                self._lay_trail(*trail)
        self._lay_plaza()
        return self._carpet.mesh() + self._glow.mesh()

    def _shade_at(self, point):
        return 0.2 * (1 - clamp(plane.depth_inside(self._outline, point) / 5)) ** 2

    def _soil_at(self, point):
        return darken(mix(*self._colors.ground, plane.noise(point, 9)), self._shade_at(point))

    def _lay_soil(self, checkered):
        for column, row, piece in plane.cells(self._outline, TILE, self._room.centre):
            dimming = 0.045 if checkered and (column + row) % 2 else 0
            self._carpet.add(piece, SOIL, lambda point: darken(self._soil_at(point), dimming))

    def _spot_inside(self, depth):
        direction = plane.heading_vector(self._chance.uniform(0, 360))
        return plane.between(self._room.centre, self._room.edge_toward(direction, depth), self._chance.uniform(0.5, 1))

    def _lay_patches(self, count):
        taken = []
        for _ in range(count * 3):
            radius = self._chance.uniform(1.6, 3)
            spot = self._spot_inside(radius * 1.5)
            if self.is_bare(spot, radius) and all(math.dist(spot, other) > 7.5 for other in taken):
                taken.append(spot)
                outline = _blob(spot, radius, self._chance)
                soil = self._soil_at(spot)
                is_pool = len(taken) % 2
                self._carpet.add_fan(outline, spot, PATCH, mix(soil, self._colors.rim, 0.6))
                if is_pool:
                    self._carpet.add_fan(_shrunk(outline, 0.8), spot, TRAIL_EDGE, mix(soil, self._colors.sea[1], 0.55))

    def _lay_trail(self, start, end):
        direction = plane.direction_to(start, end)
        side = plane.right_of(direction)
        start = plane.step(start, direction, -1.5)
        count = max(2, round(math.dist(start, end) / 2))
        spine = [plane.between(start, end, i / count) for i in range(count + 1)]

        def bank(point, sign, extra):
            flare = 2.2 * clamp(1 - math.dist(point, start) / 5) * (plane.depth_inside(self._outline, start) < 2)
            return plane.step(point, side, sign * (1.8 + extra + flare + 1.3 * plane.noise(
                plane.step(point, side, sign * 9), 3.5)))

        edge = mix(self._colors.trail, self._colors.ground[0], 0.5)
        for a, b in zip(spine, spine[1:]):
            for height, extra, color in ((TRAIL_EDGE, 0.45, edge), (TRAIL, 0, self._colors.trail)):
                self._carpet.add([bank(a, -1, extra), bank(a, 1, extra), bank(b, 1, extra), bank(b, -1, extra)], height,
                                 color)
            spot = plane.step(b, side, self._chance.uniform(-1.4, 1.4))
            if self._chance.random() < 0.7:
                stone = plane.regular(spot, self._chance.uniform(0.45, 0.9), 6, self._chance.random())
                self._carpet.add_slab(stone, SLAB, mix(self._colors.trail, lighten(self._colors.paving), 0.6))

    def _hexagons(self):
        radius = TILE * 0.62
        x0, z0, x1, z1 = plane.bounds(self._outline)
        for row in range(round((z1 - z0) / (radius * 1.5)) + 2):
            for column in range(round((x1 - x0) / (radius * math.sqrt(3))) + 2):
                centre = (x0 + (column - row % 2 / 2) * radius * math.sqrt(3), z0 + row * radius * 1.5)
                hexagon = plane.regular(centre, radius, 6, math.pi / 6)
                if piece := plane.clipped(self._outline, hexagon):
                    yield column, row, hexagon if plane.area(piece) > 0.97 * plane.area(hexagon) else piece

    def _lay_slabs(self, pieces):
        """Pavement that is whole along the trails and worn away in places elsewhere."""
        for _, _, piece in pieces:
            middle = plane.centroid(piece)
            on_trail = any(plane.distance_to_segment(middle, *trail) < TILE * 0.8 for trail in self._trails)
            if plane.area(piece) < 2 or (not on_trail and plane.noise(middle, 7) < 0.3):
                continue
            tone = mix(darken(self._colors.paving, 0.07), lighten(self._colors.paving, 0.07), self._chance.random())
            tone = mix(tone, self._colors.trail, 0.5) if on_trail else mix(tone, self._soil_at(middle), 0.3)
            self._carpet.add_slab(self._chipped(_shrunk(piece, 0.93)), SLAB,
                                  lambda point: darken(tone, self._shade_at(point)))

    def _chipped(self, polygon):
        if self._chance.random() < 0.55:
            return polygon
        i = self._chance.randrange(len(polygon))
        cuts = [plane.between(polygon[i], polygon[j % len(polygon)], self._chance.uniform(0.1, 0.3))
                for j in (i - 1, i + 1)]
        return polygon[:i] + cuts + polygon[i + 1:]

    def _lay_embers(self):
        """Lava that shows between the stones and where they are missing."""
        for layer in range(7):
            spot = self._spot_inside(4.5)
            heat = {spot: self._colors.sea[1]}
            self._glow.add_fan(_blob(spot, 4, self._chance), spot, PATCH + 0.004 * layer,
                               lambda point: heat.get(point) or self._soil_at(point))

    def _lay_plaza(self):
        centre, radius, colors = self._room.centre, self._plaza_radius, self._colors
        self._carpet.add(plane.regular(centre, radius + 0.35, 32), PLAZA_BED, darken(colors.paving, 0.2))
        rings = round(radius / 2.4)
        width = radius / rings
        for ring in range(1, rings):
            count = 5 + ring * 5
            for i in range(count):
                inner, outer = ring * width + 0.1, (ring + 1) * width - 0.1
                angles = [360 * (i + ring / 2 + share) / count for share in (0.035, 0.5, 0.965)]
                corners = [(inner, angles[0]), (inner, angles[2])] + [(outer, angle) for angle in angles[::-1]]
                tone = lighten(darken(colors.paving, 0.04), self._chance.uniform(0, 0.14))
                if ring == rings - 1 and rings > 2 and i % 2:
                    tone = mix(tone, colors.accent, 0.4)
                self._carpet.add([plane.step(centre, plane.heading_vector(angle), reach) for reach, angle in corners],
                                 PLAZA, tone)
        self._carpet.add(plane.regular(centre, width - 0.1, 16), PLAZA, lighten(colors.paving, 0.12))
        size = width * (2.3 if rings > 3 else 0.85)
        points = self._chance.choice((4, 6, 8))
        emblem = [plane.step(centre, corner, 1) for corner in star(points, size, size * 0.42)[::-1]]
        for i, (a, b) in enumerate(plane.edges(emblem)):
            self._carpet.add([centre, a, b], INLAY, mix(colors.paving, colors.accent, 0.75 if i % 2 else 0.5))
