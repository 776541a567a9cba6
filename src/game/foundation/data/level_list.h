// The maps of the islands, in order, and those of the arena.
#pragma once

#include "engine/ui/sprite.h"
#include "game/combat/enemies/enemy_type.h"
#include "game/prelude.h"

namespace game {

struct LongLevelData {
    void Describe(Fields& fields);
    Template<> Map() const;

    std::string levelName;
    EnemyType boss{};
};

struct LevelList {
    static constexpr char kMapFolder[] = "Levels/Curved/FixedMaps/";

    void Describe(Fields& fields);
    // After the last island the list starts again.
    const LongLevelData& At(int level) const;

    std::vector<LongLevelData> levels;
    std::string tutorialLevel;
};

struct PVPLevelData {
    static constexpr char kMapFolder[] = "Levels/Arena/";

    void Describe(Fields& fields);
    Template<> Map() const;

    std::string levelName;
    Sprite levelImage;
};

struct PVPLevelList {
    void Describe(Fields& fields);

    std::vector<PVPLevelData> PvpLevelData;
};

}  // namespace game
