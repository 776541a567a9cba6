"""Turns rooms and bridges into the model that the player sees and the plain one that he walks on."""

import itertools
import math
import random

from kit.model import Model
from kit.vector import clamp
from places import plane, terrain
from places.floors import Carpet, Floor
from places.layout import BLOCK_SIZE, BRIDGE_WIDTH
from places.masonry import WALL_LENGTH


def walkable(rooms, bridges=(), is_built_on=lambda spot: False):
    ground = Carpet()
    for room in rooms:
        for _, _, piece in plane.cells(room.floor, BLOCK_SIZE, room.centre):
            middle = plane.centroid(piece)
            if not is_built_on(middle) and all(math.dist(middle, block) > 1 for block in room.blocks):
                ground.add_fan(piece, middle, 0, "#ffffff")
    for bridge in bridges:
        ground.add(bridge.floor, 0, "#ffffff")
    return Model(ground.mesh())


def _gateposts(bridge, side):
    """Where one side of a bridge (-1 is its left) meets the walls of its two rooms."""
    return [plane.step(bridge.crossing(room, side * (BRIDGE_WIDTH / 2 + 1.2)), bridge.direction, outward)
            for room, outward in ((bridge.source, 1.2), (bridge.target, -1.2))]


class Scenery:
    """Builds one model piece by piece. The same seed gives the same scenery."""

    def __init__(self, land, seed, rooms, bridges):
        """`rooms` and `bridges` are all that must be kept free, whether they are added or not."""
        self.model = Model()
        self._land, self._chance = land, random.Random(seed)
        self._rooms, self._bridges = rooms, bridges
        self._coasts = []
        self._trimmed = {}

    def put(self, mesh, spot, turn=0.0, size=1.0, height=-0.15):
        self.model.add(self._seen_from_above(mesh), (spot[0], height, spot[1]), (0, turn, 0), size)

    def _seen_from_above(self, mesh):
        if id(mesh) not in self._trimmed:
            self._trimmed[id(mesh)] = mesh, mesh.without(lambda _, normal: normal[1] < -0.7)
        return self._trimmed[id(mesh)][1]

    def add_island(self, room, reserved=(), **floor_options):
        """`reserved` lists (spot, radius) where something else is going to stand."""

        def is_free(spot):
            return all(math.dist(spot, other) > radius for other, radius in reserved)

        colors = self._land.colors
        edge = plane.resampled(room.floor, 2.9)
        normals = plane.outward_normals(edge)
        widths = [self._rim_width(point) for point in edge]
        coast = [plane.step(*arguments) for arguments in zip(edge, normals, widths)]
        self._coasts.append(coast)

        # Neighbouring rims may touch; each lies at its own height so that they do not flicker.
        height = terrain.SOIL - 0.03 - 0.015 * (len(self._coasts) % 3)
        floor = Floor(room, colors, self._chance, **floor_options)
        self.model.add(floor.mesh() + terrain.rim(edge, coast, colors, height) + terrain.cliffs(coast, colors, height))
        self._add_walls(room)
        self._dress_rim(room, edge, normals, widths, is_free)
        self._scatter_litter(room, lambda spot: floor.is_bare(spot) and is_free(spot))
        for spot in room.blocks:
            self.put(self._land.props.block, spot)

    def bridge_mesh(self, bridge):
        start, end = bridge.deck
        rails = {sign: [plane.along(start, bridge.direction, post) for post in _gateposts(bridge, sign)]
                 for sign in (-1, 1)}
        deck = terrain.bridge_mesh(math.dist(start, end), rails, self._land.colors, self._chance)
        return deck.place((start[0], 0, start[1]), (0, bridge.heading, 0))

    def add_bridge(self, bridge):
        self.model.add(self.bridge_mesh(bridge))

    def add_gateposts(self, bridge):
        for spot in _gateposts(bridge, -1) + _gateposts(bridge, 1):
            self.put(self._land.props.gatepost, spot, bridge.heading)

    def add_sea(self):
        self.model.add(terrain.sea(self._coasts, self._land.colors))
        props, chance = self._land.props, self._chance
        islet = terrain.islet(self._land.colors)
        for spot, offshore in self._open_water():
            draw = chance.random()
            if offshore > 13 and draw < 0.09:
                self.put(islet, spot, chance.uniform(0, 360), height=terrain.SEA_LEVEL)
                self.put(chance.choice(props.tall), spot, size=0.8, height=terrain.SEA_LEVEL + terrain.ISLET_HEIGHT)
            elif draw < (0.55 if offshore < 13 else 0.25):
                self.put(chance.choice(props.afloat), spot, chance.uniform(0, 360), chance.uniform(0.8, 1.3),
                         height=terrain.SEA_LEVEL)

    def _open_water(self):
        """Spots in the sea that the camera may see, each with its distance from the nearest coast."""
        outlines = [coast[::3] for coast in self._coasts]
        x0, z0, x1, z1 = plane.bounds([point for outline in outlines for point in outline])
        columns, rows = range(round(x0) - 25, round(x1) + 25, 10), range(round(z0) - 25, round(z1) + 55, 10)
        for x, z in itertools.product(columns, rows):
            spot = self._nudged((x, z), 2.8)
            offshore = -max(plane.depth_inside(outline, spot) for outline in outlines)
            if 5 < offshore < 55 and self._from_bridges(spot) > 9:
                yield spot, offshore

    def _from_bridges(self, spot):
        """The distance to the middle line of the nearest bridge."""
        return min((plane.distance_to_segment(spot, *bridge.deck) for bridge in self._bridges), default=math.inf)

    def _nudged(self, spot, reach):
        return spot[0] + self._chance.uniform(-reach, reach), spot[1] + self._chance.uniform(-reach, reach)

    def _rim_width(self, point):
        """Narrow at the bridges, so that they span open water."""
        return 3.2 + clamp((self._from_bridges(point) - 5) / 8) * (2 + 4.5 * plane.noise(point, 11))

    def _add_walls(self, room):
        wall = self._chance.choice(self._land.props.walls)
        for a, b in plane.edges(plane.resampled(plane.grown(room.floor, 0.9), WALL_LENGTH)):
            middle = plane.between(a, b, 0.5)
            if self._from_bridges(middle) > BRIDGE_WIDTH / 2 + 1.4:
                self.put(wall, middle, plane.heading_of(plane.direction_to(a, b)) - 90,
                         (math.dist(a, b) / WALL_LENGTH, self._chance.uniform(0.9, 1.12), 1))

    def _hides_play(self, spot):
        """Whether something tall would stand between the camera and ground that is walked on."""
        behind = [plane.step(spot, (0, 1), distance) for distance in (2.5, 6)]
        return any(self._from_bridges(point) < BRIDGE_WIDTH / 2 + 2.5
                   or any(plane.contains(room.floor, point) for room in self._rooms) for point in behind)

    def _dress_rim(self, room, edge, normals, widths, is_free):
        props, chance = self._land.props, self._chance
        tall, low = (itertools.cycle(chance.sample(kinds, len(kinds))) for kinds in (props.tall, props.low))
        trees = []
        for point, normal, width in zip(edge, normals, widths):
            for offset in (3.3, width - 1.3) if width > 6.8 else (min(3.4, width - 1),):
                spot = self._nudged(plane.step(point, normal, offset), 0.5)
                crowds = any(plane.depth_inside(other.floor, spot) > -2.5 for other in self._rooms if other is not room)
                if crowds or not is_free(spot) or self._from_bridges(spot) < BRIDGE_WIDTH / 2 + 3.6:
                    continue
                turn, size = chance.uniform(-50, 50), chance.uniform(0.85, 1.15)
                has_space = all(math.dist(spot, tree) > 4.6 for tree in trees)
                if has_space and chance.random() < 0.8 and not self._hides_play(spot):
                    trees.append(spot)
                    self.put(next(tall), spot, turn, size)
                elif chance.random() < 0.7:
                    self.put(next(low), spot, turn, size * 0.9)
                else:
                    self.put(chance.choice(props.litter), spot, turn, size * 1.5)

    def _scatter_litter(self, room, is_free):
        """Thick along the walls and thin where the fight is."""
        for _ in range(round(plane.area(room.floor) / 14)):
            direction = plane.heading_vector(self._chance.uniform(0, 360))
            spot = room.edge_toward(direction, 0.2 + 12 * self._chance.random() ** 2.5)
            if is_free(spot) and self._from_bridges(spot) > BRIDGE_WIDTH / 2:
                self.put(self._chance.choice(self._land.props.litter), spot, self._chance.uniform(0, 360),
                         self._chance.uniform(0.8, 1.3), height=-0.1)
