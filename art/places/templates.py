"""A map's template: placement and numbers only. What the objects are and do is in content/templates/World."""

from places import plane, rules
from places.layout import BRIDGE_WIDTH

RESPAWN_SECONDS = 60
BOSS_RESPAWN_SECONDS = 300
GOLD_PRIZE = 100
AREA_HEIGHT = 12
GATE_SETBACK = 6  # beyond the town's area, so that nobody is caught behind the gate when it appears
ROOTS = {"level": "Map", "tutorial": "TutorialMap", "bonus": "BonusMap", "arena": "ArenaMap"}
# The loop that a land's town and rooms play; the arena scene has its own. The bonus dungeon's hoard borrows it.
MUSIC = {"hoard": "arena"}


def template_path(name, kind):
    folder = {"arena": "Levels/Arena", "bonus": "Levels"}.get(kind, "Levels/Curved/FixedMaps")
    return f"templates/{folder}/{name}.json"


def map_template(layout, colors):
    models = f"places/{layout.name}"
    x0, z0, x1, z1 = plane.bounds([point for room in layout.all_rooms for point in room.floor])
    ground = {"BoxCollider": {"size": _rounded(x1 - x0 + 40, 2, z1 - z0 + 40)}}
    children = [
        _object("Scenery", components=_model(models)),
        _object("Walkable", components=_walkable(f"{models}_walk")),
        _object("Ground", "Ground", ((x0 + x1) / 2, (z0 + z1) / 2), height=-1, components=ground),
    ]
    components = _environment(colors)
    if layout.kind == "arena":
        ring = layout.rooms[0]
        children += [_object("PlayerPos", at=plane.step(ring.centre, (-1, 0), 9), heading=90),
                     _object("EnemyPos", at=plane.step(ring.centre, (1, 0), 9), heading=-90)]
    else:
        children += [_room(layout, room) for room in layout.rooms if rules.has_enemies(room)]
    if layout.town:
        children += _town_side(layout)
        roofs, walls, first, second = colors.town
        material = {"townPri": roofs, "townSec": walls, "shopPri": first, "shopSec": second,
                    "creatures": colors.creatures}
        components["Mansion"] = {"levelBoss": layout.entry["boss"], "levelMaterial": material}
    if layout.kind == "tutorial":
        children += _tutorial_aids(layout, models)
        first, second = (room.name for room in layout.rooms)
        components["TutorialMansion"] = {"firstRoom": first, "secondRoom": second, "portal": "Portal", "bridge": "Bridge",
                                         "firstTutorialArrow": "FirstArrows", "secondTutorialArrow": "SecondArrows"}
    if layout.kind == "bonus":
        children.append(_object("LuckyWheel", "LuckyWheel", plane.step(layout.rooms[-1].centre, (0, 1), 6)))
    if layout.kind != "arena":
        land = layout.entry["land"]
        music = {"SoundHolder": {"soundData": f"Sounds#music_{MUSIC.get(land, land)}"}}
        children.append(_object("Music", components=music))
    return _object(layout.name, ROOTS[layout.kind], components=components, children=children)


def island_template(layout):
    """The level's land, as the island map shows it."""
    return _object("Land", components=_model(f"islands/{layout.entry['land']}"))


def _rounded(*numbers):
    return [round(number, 2) for number in numbers]


def _object(name, extends=None, at=None, heading=0, height=0, components=None, children=None):
    fields = {
        "name": name,
        "extends": extends and f"World/{extends}",
        "position": at and _rounded(at[0], height, at[1]),
        "rotation": heading and _rounded(0, heading, 0),
        "components": components,
        "children": children,
    }
    return {key: value for key, value in fields.items() if value}


def _model(name):
    return {"Model": {"model": name}}


def _walkable(name):
    return {"NavGround": {"model": name}}


def _environment(colors):
    return {"Environment": {"sky": colors.sky, "key": colors.sun, "fill": colors.ambient}}


def _within(room, point):
    return plane.step(point, room.centre, -1)


def _area(room):
    x0, z0, x1, z1 = plane.bounds(room.floor)
    centre = _within(room, ((x0 + x1) / 2, (z0 + z1) / 2))
    box = {"center": _rounded(centre[0], AREA_HEIGHT / 2, centre[1]), "size": _rounded(x1 - x0, AREA_HEIGHT, z1 - z0)}
    return _object("Area", components={"BoxCollider": box})


def _level_data(layout, room, enemies):
    respawn = room.entry.get("respawn", BOSS_RESPAWN_SECONDS if room.is_boss_room else RESPAWN_SECONDS)
    entries = [{"enemyData": f"Enemies#{kind}", "spawnCount": rules.table_count(room, count)}
               for kind, count in enemies.items()]
    is_first = layout.kind == "level" and room is layout.rooms[0]
    holder = {"secondBetweenSpawn": respawn, "isShortUntilTutorial": is_first, "spawnData": entries}
    heal = {} if layout.kind == "tutorial" else {"boostSpawnData": "HealDrop"}
    return {"spawnDataHolder": holder, "isBossRoom": room.is_boss_room, "goldPrize": GOLD_PRIZE,
            "isTutorial": layout.kind == "tutorial"} | heal


def _room(layout, room):
    first_lap, second_lap = rules.spawn_tables(layout, room)
    fields = {"roomName": room.name, "areaData": _level_data(layout, room, first_lap)}
    if second_lap != first_lap:
        fields["areaDataAfterLevelOne"] = _level_data(layout, room, second_lap)
    children = [_area(room)]
    for number, (spot, radius) in enumerate(room.spawners(), 1):
        spawner = {"radius": int(radius * 10) / 10, "burstCount": room.entry.get("bursts", 1) - 1}
        children.append(_object(f"Spawner{number}", "Spawner", _within(room, spot),
                                components={"EnemySpawner": spawner}))
    for number, bridge in enumerate(room.exits, 1):
        children.append(_object(f"Door{number}", "Door", _within(room, bridge.door), bridge.heading))
    if room.is_boss_room:
        children += _boss_room_furniture(layout, room)
    return _object(room.name, "Room", room.centre, components={"MansionRoom": fields}, children=children)


def exit_spot(room):
    return room.edge_toward((0, 1), 6.5)


def cage_spot(room):
    return room.edge_toward(plane.heading_vector(-42), 5.5)


def _boss_room_furniture(layout, room):
    way_out = "Portal" if layout.kind == "tutorial" else "Teleport"
    furniture = [_object(way_out, way_out, _within(room, exit_spot(room)))]
    if room.entry.get("chest"):
        furniture.append(_object("Chest", "Chest", (0, 2)))
    if room.entry.get("hostage"):
        furniture.append(_object("Cage", "Cage", _within(room, cage_spot(room))))
    return furniture


def _town_side(layout):
    way_out = layout.town.bridges[0]
    return [
        _object("TownRoom", "SafeZone", layout.town.centre, children=[_area(layout.town)]),
        _object("Gate", "Gate", plane.step(way_out.start, way_out.direction, GATE_SETBACK)),
        _object("Skerries", components=_model(f"town/skerries_{layout.entry['land']}")),
    ]


def _tutorial_aids(layout, models):
    """The bridge that the script hides at first, and a line of arrows along each bridge."""
    aids = [_object("Bridge", components=_model(f"{models}_bridge") | _walkable(f"{models}_bridge_walk"))]
    for name, bridge, lead_in in zip(("FirstArrows", "SecondArrows"), layout.bridges, (32, 8)):
        spots = [plane.step(bridge.start, bridge.direction, along) for along in range(-lead_in, BRIDGE_WIDTH + 3, 7)]
        arrows = [_object(f"Arrow{number}", "GroundArrow", spot, height=0.2) for number, spot in enumerate(spots, 1)]
        group = {"TutorialArrow": {"arrows": [arrow["name"] for arrow in arrows]}}
        aids.append(_object(name, components=group, children=arrows))
    return aids
