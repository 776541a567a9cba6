"""The templates that stand for the bosses on the island map, one for each boss of the level list."""

import json
from pathlib import Path

from kit.registry import declare

LEVEL_LIST = Path(__file__).resolve().parents[2] / "content" / "data" / "LevelList.json"
# Whose weapon, held out in the map's pose, would reach past the island into the buttons beside it.
SMALLER_ON_THE_MAP = {"minatourBoss": 0.72, "grimReaperBoss": 0.8}


def _template(boss):
    template = {"name": boss, "extends": "Meta/Boss", "components": {"Model": {"model": f"creatures/{boss}"}}}
    if boss in SMALLER_ON_THE_MAP:
        template["scale"] = SMALLER_ON_THE_MAP[boss]
    return json.dumps(template)


for _boss in sorted({level["boss"] for level in json.loads(LEVEL_LIST.read_text())["levels"]}):
    declare(f"templates/Meta/MetaBosses/{_boss} Variant.json", lambda boss=_boss: _template(boss))
