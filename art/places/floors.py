"""The ground of a room. Everything here lies just under y = 0, so that shadows and telegraphs are drawn over it."""

import functools
import itertools
import math

from kit.color import darken, lighten, mix, rgba
from kit.mesh import GLOW, LIT, Mesh, Piece
from kit.shapes import star
from kit.vector import clamp
from places import plane

SOIL, PATCH, TRAIL_EDGE, TRAIL, SLAB, PLAZA_BED, PLAZA, INLAY = (-0.16 + 0.02 * layer for layer in range(8))
TILE = 3.6
STREET_WIDTH = 6
FORECOURT_RADIUS = 4.2
UNDER_WALL = 1.0  # how far the floor goes on beyond the walkable edge


class Carpet:
    """Collects flat, convex polygons that face up."""

    def __init__(self, material=LIT):
        self._piece = Piece([], [], [], material)

    def add(self, polygon, height, color):
        """`color` is a colour, or a function that gives one for each corner."""
        corners = polygon[::-1]
        first = len(self._piece.points)
        self._piece.points.extend((round(x, 3), height, round(z, 3)) for x, z in corners)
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
    def __init__(self, room, colors, chance, trails=None, plaza_radius=None, forecourts=()):
        """`trails` are pairs of points; by default one leads from each bridge to the centre. With `forecourts`, the
        centres of further small plazas, they become cobbled streets."""
        self._forecourts = forecourts
        self._room, self._colors, self._chance = room, colors, chance
        self._carpet, self._glow = Carpet(), Carpet(GLOW)
        self._outline = plane.grown(room.floor, UNDER_WALL)
        self._shade_at = functools.cache(self._shade_at)
        self._trails = trails or [(bridge.start if bridge.source is room else bridge.end, room.centre)
                                  for bridge in room.bridges]
        plazas = [(self._lay_round_plaza, 4.6), (self._lay_round_plaza, 7.2), (self._lay_diamond_plaza, 7.5)]
        if colors.floor in ("lawn", "wild"):
            plazas += [(self._lay_clearing, 7)] * 2
        if plaza_radius:
            plazas = [(self._lay_round_plaza, plaza_radius)]
        self._lay_plaza, self._plaza_radius = chance.choice(plazas)

    def is_bare(self, point, margin=0.0):
        """Whether the point is clear of the trails and the plaza."""
        return (math.dist(point, self._room.centre) > self._plaza_radius + 0.8 + margin
                and all(math.dist(point, spot) > FORECOURT_RADIUS + 0.8 + margin for spot in self._forecourts)
                and all(plane.distance_to_segment(point, *trail) > 3.4 + margin for trail in self._trails))

    def mesh(self):
        style = self._colors.floor
        self._lay_soil(checkered=style == "lawn")
        if style == "slabs":
            self._lay_slabs(plane.cells(self._outline, TILE, self._room.centre), wear=0.3)
        elif style == "basalt":
            self._lay_slabs(self._hexagons(), wear=0)
            self._lay_embers(0 if self._forecourts else 12)
        elif style == "wild":
            self._lay_patches(7)
        for trail in self._trails:
            if self._forecourts:
                self._lay_street(*trail)
            elif style in ("lawn", "wild"):
                self._lay_trail(*trail)
        for spot in self._forecourts:
            self._lay_round_plaza(spot, FORECOURT_RADIUS)
        self._lay_plaza(self._room.centre, self._plaza_radius)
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

    def _lay_slabs(self, pieces, wear):
        """Pavement that is whole along the trails and worn away in places elsewhere."""
        for _, _, piece in pieces:
            middle = plane.centroid(piece)
            on_trail = any(plane.distance_to_segment(middle, *trail) < TILE * 0.8 for trail in self._trails)
            is_worn = not on_trail and plane.noise(middle, 7) < wear
            if plane.area(piece) < 2 or is_worn or (self._forecourts and not self.is_bare(middle, 1.6)):
                continue
            tone = mix(darken(self._colors.paving, 0.07), lighten(self._colors.paving, 0.07), self._chance.random())
            tone = mix(tone, self._colors.trail, 0.5) if on_trail else mix(tone, self._soil_at(middle), 0.3)
            self._carpet.add_slab(self._chipped(_shrunk(piece, 0.92)), SLAB,
                                  lambda point: darken(tone, self._shade_at(point)))

    def _chipped(self, polygon):
        if self._chance.random() < 0.55:
            return polygon
        i = self._chance.randrange(len(polygon))
        cuts = [plane.between(polygon[i], polygon[j % len(polygon)], self._chance.uniform(0.1, 0.3))
                for j in (i - 1, i + 1)]
        return polygon[:i] + cuts + polygon[i + 1:]

    def _lay_embers(self, count):
        """Lava that shows between the stones."""
        for layer in range(count):
            spot = self._spot_inside(4.5)
            heat = {spot: self._colors.sea[1]}
            self._glow.add_fan(_blob(spot, 4, self._chance), spot, PATCH + 0.003 * layer,
                               lambda point: heat.get(point) or self._soil_at(point))

    def _lay_street(self, start, end):
        """Cobbles in rows."""
        colors, direction = self._colors, plane.direction_to(start, end)
        self._carpet.add(plane.strip(start, end, STREET_WIDTH + 0.6), TRAIL, darken(colors.paving, 0.2))
        rows = round(math.dist(start, end) / 1.7)
        for row in range(rows):
            middle = plane.between(start, end, (row + 0.5) / rows)
            joints = (-0.5, -0.17, 0.17, 0.5) if row % 2 else (-0.5, -0.33, 0, 0.33, 0.5)
            for left, right in zip(joints, joints[1:]):
                ends = [plane.step(middle, plane.right_of(direction), share * STREET_WIDTH + gap)
                        for share, gap in ((left, 0.08), (right, -0.08))]
                self._carpet.add(plane.strip(*ends, math.dist(start, end) / rows - 0.16), SLAB, self._stone_tone())

    def _stone_tone(self):
        return lighten(darken(self._colors.paving, 0.04), self._chance.uniform(0, 0.16))

    def _lay_round_plaza(self, centre, radius):
        colors = self._colors
        self._carpet.add(plane.regular(centre, radius + 0.35, 24), PLAZA_BED, darken(colors.paving, 0.2))
        rings = round(radius / 2.4)
        width = radius / rings
        for ring in range(1, rings):
            count = 4 + ring * 6
            for i in range(count):
                inner, outer = ring * width + 0.1, (ring + 1) * width - 0.1
                angles = [360 * (i + ring / 2 + share) / count for share in (0.035, 0.5, 0.965)]
                corners = [(inner, angles[0]), (inner, angles[2])] + [(outer, angle) for angle in angles[::-1]]
                is_inlaid = ring == rings - 1 and rings > 2 and i % 2
                self._carpet.add([plane.step(centre, plane.heading_vector(angle), reach) for reach, angle in corners],
                                 PLAZA, mix(self._stone_tone(), colors.accent, 0.4 if is_inlaid else 0))
        self._carpet.add(plane.regular(centre, width - 0.1, 16), PLAZA, lighten(colors.paving, 0.12))
        self._lay_star(centre, width * (2.3 if rings > 3 else 0.85))

    def _lay_diamond_plaza(self, centre, radius):
        count, colors = 5, self._colors
        reach = radius / count
        self._carpet.add(plane.regular(centre, radius + 0.45, 4), PLAZA_BED, darken(colors.paving, 0.2))
        for u, v in itertools.product(range(-2, 3), repeat=2):
            tone = mix(self._stone_tone(), colors.accent, 0.4 if (u + v) % 2 and max(abs(u), abs(v)) == 1 else 0)
            tile = plane.regular((centre[0] + (u - v) * reach, centre[1] + (u + v) * reach), reach - 0.13, 4)
            self._carpet.add(tile, PLAZA, tone)

    def _lay_clearing(self, centre, radius):
        """Trodden earth with the remains of a ring of stones."""
        colors, outline = self._colors, _blob(centre, radius * 0.85, self._chance, 16)
        self._carpet.add_fan(plane.grown(outline, 0.45), centre, TRAIL_EDGE, mix(colors.trail, colors.ground[0], 0.5))
        self._carpet.add_fan(outline, centre, TRAIL, colors.trail)
        for spot in plane.regular(centre, radius * 0.55, 11) + [centre]:
            size = 1.7 if spot is centre else self._chance.uniform(0.7, 1)
            stone = plane.regular(spot, size, 6, self._chance.random())
            self._carpet.add_slab(stone, PLAZA, mix(colors.trail, self._stone_tone(), 0.75))

    def _lay_star(self, centre, size):
        corners = star(self._chance.choice((4, 6, 8)), size, size * 0.42)[::-1]
        for i, (a, b) in enumerate(plane.edges([plane.step(centre, corner, 1) for corner in corners])):
            tone = mix(self._colors.paving, self._colors.accent, 0.75 if i % 2 else 0.5)
            self._carpet.add([centre, a, b], INLAY, tone)
