"""The map maker: every description in content/maps gives a template, its scenery and its walkable surface."""

from kit.model import Model
from kit.registry import PROJECT, asset, declare
from places import arena, rules, scenery, templates, town
from places.lands import PALETTES, land_named
from places.layout import Room, outline, read_kind, read_layout

FOLDER = PROJECT / "content" / "maps"
GRAND_PLAZA_RADIUS = 12.5


def checked_layout(path):
    layout = read_layout(path)
    layout.require(layout.entry["land"] in PALETTES, "land", f"unknown land {layout.entry['land']}")
    rules.check(layout)
    return layout


def build_map(path):
    layout = checked_layout(path)
    land = land_named(layout.entry["land"])
    builder = scenery.Scenery(land, layout.name, layout.all_rooms, layout.bridges)
    if layout.town:
        town.add_ground(builder, layout.town)
    for room in layout.rooms:
        if layout.kind == "arena":
            _add_ring(builder, room, land.colors)
        else:
            builder.add_island(room, _kept_free(room), plaza_radius=GRAND_PLAZA_RADIUS if room.is_boss_room else None)

    # The tutorial's script hides and shows its last bridge, which therefore has models of its own.
    movable = layout.bridges[-1:] if layout.kind == "tutorial" else []
    fixed = [bridge for bridge in layout.bridges if bridge not in movable]
    for bridge in fixed:
        builder.add_bridge(bridge)
    for bridge in layout.bridges:
        builder.add_gateposts(bridge)
    builder.add_sea()

    made = [templates.map_template(layout, land.colors), builder.model, scenery.walkable(layout.rooms, fixed)]
    for bridge in movable:
        made += [Model(builder.bridge_mesh(bridge)), scenery.walkable([], [bridge])]
    if layout.kind == "arena":
        made.append(arena.picture(builder.model, land.colors))
    if layout.kind == "level":
        made.append(templates.island_template(layout))
    return made


def _add_ring(builder, room, colors):
    furniture = arena.furniture(room, colors)
    builder.add_island(room, [(spot, radius) for _, spot, _, radius in furniture], plaza_radius=GRAND_PLAZA_RADIUS)
    for mesh, spot, turn, _ in furniture:
        builder.put(mesh, spot, turn)


def _kept_free(room):
    spots = [templates.exit_spot(room)] if room.is_boss_room else []
    if room.entry.get("hostage"):
        spots.append(templates.cage_spot(room))
    return [(spot, 5.5) for spot in spots]


def _declare_map(path):
    kind = read_kind(path)
    endings = ["", "_walk"] + (["_bridge", "_bridge_walk"] if kind == "tutorial" else [])
    outputs = [templates.template_path(path.stem, kind)] + [f"models/places/{path.stem}{end}.glb" for end in endings]
    if kind == "arena":
        outputs.append(f"sprites/arenas/{path.stem}.png")
    if kind == "level":
        outputs.append(f"templates/Islands/{path.stem}.json")
    declare(outputs, lambda: build_map(path), inputs=[path])


for _path in sorted(FOLDER.glob("*.json")):
    _declare_map(_path)


@asset("models/places/meadow_room.glb", "models/places/meadow_room_walk.glb")
def meadow_room():
    """One room on its own, for tests and benchmarks."""
    room = Room("Meadow", (0, 0), outline("clover", (40, 40), (0, 0)))
    builder = scenery.Scenery(land_named("meadow"), room.name, [room], [])
    builder.add_island(room, trails=[(room.edge_toward(way), room.centre) for way in ((0, 1), (0, -1))])
    builder.add_sea()
    return builder.model, scenery.walkable([room])
