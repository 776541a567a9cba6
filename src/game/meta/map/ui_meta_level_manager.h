// The map scene's level builder. It builds nothing, and is there for those who ask it about the level list.
#pragma once

#include "game/world/levels/level_manager.h"

namespace game {

class UIMetaLevelManager : public LevelManager {
public:
    void BeginInstantiateLevel() override {}
};

}  // namespace game
