"""What a map must satisfy to be playable. A broken rule stops the build and names the file and the entry."""

import itertools
import math

from places import plane
from places.layout import BLOCK_SIZE, BRIDGE_WIDTH, START_SPOTS

COMMON_KINDS = frozenset("""
    skeletonArcher giant goblin mindflayer orc redsoldier serpent skeleton spiderling centaur firegolem golem yeti
    dragon minotaur suicideGoblin firespirit vampire druidShaman minion crab fairyArcher fairySpear hunchbackGoblin
    thiefGoblin tutorialGoblin bonusGoblin bonusSkeleton bonusOrc bonusHunchbackGoblin""".split())
SMALLEST_SPAWN_RADIUS = 3
WHEEL_SWEEP_RADIUS = 14.2  # the bonus dungeon ends within this distance of the wheel


def check(layout):
    for first, second in itertools.combinations(layout.all_rooms, 2):
        gap = plane.bounds_gap(plane.bounds(first.floor), plane.bounds(second.floor))
        layout.require(gap > 0, second.name, f"overlaps {first.name}")
    for bridge, room in itertools.product(layout.bridges, layout.all_rooms):
        crosses = room not in (bridge.source, bridge.target) and plane.clipped(room.floor, bridge.floor)
        layout.require(not crosses, bridge.target.name, f"its bridge crosses {room.name}")
    for room in layout.rooms:
        _check_blocks(layout, room)
        if has_enemies(room):
            _check_spawners(layout, room)
        else:
            layout.require(layout.kind in ("bonus", "arena"), room.name, "without enemies its door never opens")
    if layout.town:
        _check_level(layout)
    if layout.kind == "bonus":
        _check_bonus(layout)


def has_enemies(room):
    return room.is_boss_room or bool(room.entry.get("enemies"))


def spawn_tables(layout, room):
    """The enemies of the first lap and of the later ones, as kind: count."""
    if room.is_boss_room:
        return ({layout.entry["boss"]: 1},) * 2
    first = room.entry["enemies"]
    share = _spawn_share(room)
    added = {kind: first.get(kind, 0) + math.ceil(count / share) * share
             for kind, count in layout.entry.get("secondLap", {}).items()}
    return first, room.entry.get("secondLap", first | added)


def table_count(room, count):
    """A spawner makes one more than its share of an entry in each burst, so the table lists one less than wanted.
    That also keeps the table's total below what is made, without which the room would never be clear."""
    return 1 if room.is_boss_room else count - 1


def _spawn_share(room):
    return len(room.spawners()) * room.entry.get("bursts", 1)


def _check_blocks(layout, room):
    for block in room.blocks:
        layout.require(plane.depth_inside(room.floor, block) >= BLOCK_SIZE, room.name, "too small for its blocks")
        for bridge in room.bridges:
            in_the_way = min(math.dist(block, end) for end in (bridge.start, bridge.end)) < BRIDGE_WIDTH / 2
            layout.require(not in_the_way, room.name, "a block stands in a gateway")


def _check_spawners(layout, room):
    for spot, radius in room.spawners():
        fits = radius >= SMALLEST_SPAWN_RADIUS and plane.depth_inside(room.floor, spot) >= SMALLEST_SPAWN_RADIUS
        layout.require(fits, room.name, "too small for its spawners")
        for other in layout.all_rooms:
            reaches = other is not room and -plane.depth_inside(other.floor, spot) <= 2 * radius
            layout.require(not reaches, room.name, f"a spawn circle reaches {other.name}")
    if room.is_boss_room:
        extras = {"enemies", "secondLap", "spawners", "bursts"} & set(room.entry)
        layout.require(not extras, room.name, f"a boss room has one spawner and one boss, so no {sorted(extras)}")
        layout.require("boss" in layout.entry, room.name, "the map names no boss")
        return
    share = _spawn_share(room)
    for table in spawn_tables(layout, room):
        for kind, count in table.items():
            layout.require(kind in COMMON_KINDS, room.name, f"{kind} is no common enemy kind")
            layout.require(count > 0 and count % share == 0, room.name,
                           f"{count} of {kind} cannot be shared among spawners and bursts: use a multiple of {share}")
        is_first = any(bridge.source is layout.town for bridge in room.bridges)
        layout.require(not (is_first and "thiefGoblin" in table), room.name,
                       "a thief cannot be killed by a player who has no souls yet")


def _check_level(layout):
    boss_rooms = [room for room in layout.rooms if room.is_boss_room]
    layout.require(len(boss_rooms) == 1, "rooms", "a map has exactly one boss room")
    layout.require(layout.entry["boss"] not in COMMON_KINDS, "boss", "is a common enemy kind")
    layout.require([bridge.heading for bridge in layout.town.bridges] == [0], layout.rooms[0].name,
                   "the town has one way out, at heading 0")
    for room in layout.rooms:
        rewards = room.entry.get("chest") or room.entry.get("hostage")
        layout.require(room.is_boss_room or not rewards, room.name, "chest and hostage belong beside the teleport")
    if layout.kind == "tutorial":
        layout.require(len(layout.rooms) == 2, "rooms", "the tutorial's script expects two rooms")


def _check_bonus(layout):
    first = layout.rooms[0]
    layout.require(all(plane.depth_inside(first.floor, spot) > 2 for spot in START_SPOTS) and not has_enemies(first),
                   first.name, "the player starts here: it must cover the start markers and hold no enemies")
    layout.require(math.dist((0, 0), layout.rooms[-1].centre) > 2 * WHEEL_SWEEP_RADIUS, "rooms",
                   "the wheel is too near the origin, where the player waits while it spins")
    for room in layout.rooms:
        layout.require(room.name.startswith("Bonus"), room.name, "names start with Bonus, to differ from the maps'")
        extras = {"boss", "chest", "hostage"} & set(room.entry)
        layout.require(not extras, room.name, f"the bonus dungeon has no {sorted(extras)}")
