"""The map maker refuses layouts that could not be played, and its templates spawn what the layouts ask for."""

import copy
import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))

from places import maps, plane, templates  # noqa: E402
from places.lands import PALETTES  # noqa: E402
from places.layout import BRIDGE_WIDTH, MapError  # noqa: E402

SOUND_MAP = {
    "land": "meadow",
    "boss": "golemBoss",
    "rooms": [
        {"name": "First", "shape": "round", "size": [32, 32], "enemies": {"goblin": 8}},
        {"name": "Second", "shape": "square", "size": [32, 32], "enemies": {"orc": 4}},
        {"name": "Last", "shape": "round", "size": [40, 40], "boss": True},
    ],
}


class MapMaker(unittest.TestCase):
    def test_a_broken_layout_is_refused_by_file_and_entry(self):
        cases = [
            (1, {"from": "Nowhere"}, "Second: cannot be reached"),
            (1, {"name": "First"}, "First: the name is taken"),
            (1, {"heading": 180}, "Second: overlaps Town"),
            (1, {"enemies": {}}, "Second: without enemies"),
            (1, {"enemies": {"orc": 5}}, "Second: 5 of orc"),
            (1, {"enemies": {"golemBoss": 2}}, "Second: golemBoss is no common"),
            (1, {"size": [10, 10]}, "Second: too small"),
            (1, {"colour": "red"}, "Second: unknown fields"),
            (0, {"secondLap": {"thiefGoblin": 2}}, "First: a thief"),
            (2, {"spawners": 2}, "Last: a boss room has one spawner"),
            (2, {"boss": False, "enemies": {"orc": 2}}, "rooms: a map has exactly one boss room"),
        ]
        for room, changes, complaint in cases:
            with self.subTest(complaint), tempfile.TemporaryDirectory() as folder:
                description = copy.deepcopy(SOUND_MAP)
                description["rooms"][room] |= changes
                path = Path(folder) / "Broken.json"
                path.write_text(json.dumps(description))
                with self.assertRaisesRegex(MapError, f"Broken.json: {complaint}"):
                    maps.checked_layout(path)

    def test_shipped_rooms_spawn_what_their_layouts_say_and_enough_to_be_cleared(self):
        for path in maps.FOLDER.glob("*.json"):
            layout = maps.checked_layout(path)
            template = templates.map_template(layout, PALETTES[layout.entry["land"]])
            objects = {child["name"]: child for child in template["children"]}
            for room in (room for room in layout.rooms if room.entry.get("enemies")):
                with self.subTest(f"{path.stem}/{room.name}"):
                    parts = [child.get("components", {}) for child in objects[room.name]["children"]]
                    bursts = [part["EnemySpawner"]["burstCount"] + 1 for part in parts if "EnemySpawner" in part]
                    table = objects[room.name]["components"]["MansionRoom"]["areaData"]["spawnDataHolder"]["spawnData"]
                    listed = [entry["spawnCount"] for entry in table]
                    made = [sum((count // len(bursts) // each + 1) * each for each in bursts) for count in listed]
                    self.assertEqual(made, list(room.entry["enemies"].values()))
                    self.assertGreaterEqual(sum(made), sum(listed))

    def test_no_floor_leads_around_a_door(self):
        for layout in map(maps.checked_layout, maps.FOLDER.glob("*.json")):
            for bridge in layout.bridges:
                beyond_door = plane.strip(bridge.door, bridge.end, BRIDGE_WIDTH)
                self.assertFalse(plane.clipped(bridge.source.floor, beyond_door), f"{layout.name}/{bridge.source.name}")

    def test_the_level_list_names_each_map_with_its_own_boss(self):
        listed = json.loads((maps.FOLDER.parent / "data" / "LevelList.json").read_text())["levels"]
        layouts = [layout for layout in map(maps.checked_layout, maps.FOLDER.glob("*.json")) if layout.kind == "level"]
        self.assertCountEqual([(level["levelName"], level["boss"]) for level in listed],
                              [(layout.name, layout.entry["boss"]) for layout in layouts])


if __name__ == "__main__":
    unittest.main()
