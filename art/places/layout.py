"""Reads a map's short description (content/maps) and works out where its rooms, bridges and spawners lie."""

import functools
import json
import math
from dataclasses import dataclass, field

from places import plane

BRIDGE_WIDTH = 10
DOOR_SETBACK = 1.5  # from the last of a room's floor to its door
AREA_GAP = 7  # between two rooms' trigger areas, so that nobody stands in both
SHORTEST_BRIDGE = 17
BLOCK_SIZE = 4
START_SPOTS = ((0, -12), (0, -4))  # the level scene's two start markers
LARGEST_SPAWN_RADIUS = 8


class MapError(Exception):
    """A description that cannot be built; the message names the file and the entry."""


def _squircle(power):
    return lambda a: (abs(math.cos(a)) ** power + abs(math.sin(a)) ** power) ** (-1 / power)


def _smooth(radius_at, count=32):
    return [(radius_at(a) * math.cos(a), radius_at(a) * math.sin(a))
            for a in (math.tau * i / count for i in range(count))]


# Outlines that reach from -1 to 1. All of an outline can be seen from its centre.
SHAPES = {
    "round": _smooth(lambda a: 1),
    "square": _smooth(_squircle(6), 40),
    "octagon": plane.regular((0, 0), 1 / math.cos(math.pi / 8), 8, math.pi / 8),
    "hexagon": [(x, z / math.sin(math.pi / 3)) for x, z in plane.regular((0, 0), 1, 6)],
    "clover": _smooth(lambda a: 1.02 - 0.1 * math.cos(4 * a), 40),
    "cross": _smooth(lambda a: 0.95 + 0.07 * math.cos(4 * a), 40),
    "pear": _smooth(lambda a: 0.97 + 0.08 * math.sin(3 * a)),
    "pebble": _smooth(lambda a: 0.97 + 0.06 * math.sin(2 * a) + 0.05 * math.cos(3 * a + 1)),
}

# Where a room's obstacles stand, from its centre. They cover whole cells of the walkable surface's grid.
BLOCKS = {
    "none": [],
    "pair": [(-10, 2), (10, -2)],
    "four": [(-10, -10), (10, -10), (-10, 10), (10, 10)],
}


@dataclass(eq=False)
class Room:
    name: str
    centre: tuple
    floor: list
    entry: dict = field(default_factory=dict)  # its part of the description
    bridges: list = field(default_factory=list)

    @property
    def is_boss_room(self):
        return self.entry.get("boss", False)

    @property
    def blocks(self):
        return [plane.step(self.centre, offset, 1) for offset in BLOCKS[self.entry.get("blocks", "none")]]

    @property
    def exits(self):
        return [bridge for bridge in self.bridges if bridge.source is self]

    def edge_toward(self, direction, inset=0.0):
        return plane.step(self.centre, direction, plane.reach(self.floor, self.centre, direction) - inset)

    def spawners(self):
        """(position, radius) of each spawner. An enemy can appear twice the radius away: never beyond a door."""
        count = 1 if self.is_boss_room else self.entry.get("spawners", 2)
        spots = [self.centre] if count == 1 else plane.regular(plane.step(self.centre, (0, 1), 2), 5.5, count)
        doors = [bridge.door if bridge.source is self else bridge.end for bridge in self.bridges]
        return [(spot, min([LARGEST_SPAWN_RADIUS] + [(math.dist(spot, door) - 1.5) / 2 for door in doors]))
                for spot in spots]


@dataclass(eq=False)
class Bridge:
    source: Room
    target: Room
    heading: float

    def __post_init__(self):
        self.direction = plane.heading_vector(self.heading)
        self.start = self.source.edge_toward(self.direction)
        self.end = self.target.edge_toward(plane.heading_vector(self.heading + 180))

    def crossing(self, room, aside):
        """Where a line that runs that far right of the bridge's middle leaves the room's floor."""
        origin = plane.step(room.centre, plane.right_of(self.direction), aside)
        outward = plane.heading_vector(self.heading + (0 if room is self.source else 180))
        return plane.step(origin, outward, plane.reach(room.floor, origin, outward))

    def _gateway(self, room):
        """A room's edge may meet the bridge aslant: how far along the bridge, from `start`, it does so."""
        crossings = (self.crossing(room, BRIDGE_WIDTH * share) for share in (-0.5, -0.25, 0, 0.25, 0.5))
        return [plane.along(self.start, self.direction, crossing) for crossing in crossings]

    @functools.cached_property
    def door(self):
        """Wholly on the bridge, so that there is no way around it."""
        return plane.step(self.start, self.direction, max(self._gateway(self.source)) + DOOR_SETBACK)

    @functools.cached_property
    def deck(self):
        """The two ends of the bridge's middle line, so far in that all its width lies on each room's floor."""
        return (plane.step(self.start, self.direction, min(self._gateway(self.source)) - 0.2),
                plane.step(self.start, self.direction, max(self._gateway(self.target)) + 0.2))

    @property
    def floor(self):
        return plane.strip(*self.deck, BRIDGE_WIDTH)


def outline(shape, size, centre):
    return [(centre[0] + x * size[0] / 2, centre[1] + z * size[1] / 2) for x, z in SHAPES[shape]]


def town_room():
    return Room("Town", (0, 0), outline("square", (44, 62), (0, 0)))


@dataclass
class Layout:
    name: str
    file: str
    entry: dict
    town: Room = None  # where the first bridge starts, unless the map stands alone
    rooms: list = field(default_factory=list)
    bridges: list = field(default_factory=list)

    @property
    def kind(self):
        return self.entry.get("kind", "level")

    @property
    def all_rooms(self):
        return ([self.town] if self.town else []) + self.rooms

    def require(self, condition, where, complaint):
        if not condition:
            raise MapError(f"{self.file}: {where}: {complaint}")


MAP_FIELDS = {"kind", "land", "boss", "secondLap", "rooms"}
ROOM_FIELDS = {"name", "shape", "size", "from", "heading", "blocks", "enemies", "secondLap", "spawners", "bursts",
               "respawn", "boss", "chest", "hostage"}


def _read_json(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except ValueError as error:
        raise MapError(f"{path}: {error}") from error


def read_kind(path):
    return Layout(path.stem, str(path), _read_json(path)).kind


def read_layout(path):
    entry = _read_json(path)
    layout = Layout(path.stem, str(path), entry)
    _require_fields(layout, "map", entry, MAP_FIELDS, {"land", "rooms"})
    layout.require(layout.kind in ("level", "tutorial", "bonus", "arena"), "kind", f"unknown kind {layout.kind}")
    layout.require(entry["rooms"], "rooms", "a map needs a room")
    if layout.kind in ("level", "tutorial"):
        layout.town = town_room()
    for room_entry in entry["rooms"]:
        _add_room(layout, room_entry)
    return layout


def _require_fields(layout, where, entry, known, needed):
    layout.require(set(entry) <= known, where, f"unknown fields {sorted(set(entry) - known)}")
    layout.require(needed <= set(entry), where, f"missing fields {sorted(needed - set(entry))}")


def _add_room(layout, entry):
    """Rooms hang on an earlier room by a bridge, so every room can be reached."""
    name = entry.get("name", f"room {len(layout.rooms) + 1}")
    _require_fields(layout, name, entry, ROOM_FIELDS, {"name", "shape", "size"})
    layout.require(entry["shape"] in SHAPES, name, f"unknown shape {entry['shape']}")
    layout.require(entry.get("blocks", "none") in BLOCKS, name, f"unknown blocks {entry.get('blocks')}")
    layout.require(min(entry["size"]) >= 2 * BRIDGE_WIDTH, name, "too small for a bridge")
    earlier = {room.name: room for room in layout.all_rooms}
    layout.require(name not in earlier, name, "the name is taken; room names are part of saved keys")

    def room_at(centre):
        return Room(name, centre, outline(entry["shape"], entry["size"], centre), entry)

    if not earlier:
        layout.rooms.append(room_at((0, 0)))
        return
    source = earlier.get(entry.get("from", layout.all_rooms[-1].name))
    layout.require(source, name, f"cannot be reached: {entry.get('from')} is not an earlier room")
    heading = entry.get("heading", 0)
    distance = 30
    while True:
        bridge = Bridge(source, room_at(plane.step(source.centre, plane.heading_vector(heading), distance)), heading)
        apart = plane.bounds_gap(plane.bounds(source.floor), plane.bounds(bridge.target.floor)) >= AREA_GAP
        if apart and math.dist(bridge.start, bridge.end) >= SHORTEST_BRIDGE:
            break
        distance += 1
    source.bridges.append(bridge)
    bridge.target.bridges.append(bridge)
    layout.rooms.append(bridge.target)
    layout.bridges.append(bridge)
