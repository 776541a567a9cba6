"""The templates that stand for the bosses on the island map, one for each boss of the level list."""

import json
from pathlib import Path

from kit.registry import declare

LEVEL_LIST = Path(__file__).resolve().parents[2] / "content" / "data" / "LevelList.json"


def _template(boss):
    return json.dumps({"name": boss, "extends": "Meta/Boss", "components": {"Model": {"model": f"creatures/{boss}"}}})


for _boss in sorted({level["boss"] for level in json.loads(LEVEL_LIST.read_text())["levels"]}):
    declare(f"templates/Meta/MetaBosses/{_boss} Variant.json", lambda boss=_boss: _template(boss))
