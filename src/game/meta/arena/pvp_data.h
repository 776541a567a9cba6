// What the map's arena panel and the arena's loading screen hand to the duel. It lasts for the run of the program.
#pragma once

#include "engine/ui/sprite.h"
#include "game/foundation/data/level_list.h"

namespace game {

struct SkillScriptable;

struct PVPData {
    static inline std::vector<Asset<SkillScriptable>> PlayerSkills;
    static inline std::string enemyName;
    static inline Sprite enemyFlag;
    static inline PVPLevelData levelData;
};

}  // namespace game
