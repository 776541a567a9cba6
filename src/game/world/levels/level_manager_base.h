// The level builder. Every playing scene holds one: it places the level's map when it is created, and for the rest of
// the scene answers which kind of level is running.
#pragma once

#include "game/prelude.h"

namespace game {

class Mansion;

enum class EnemyType;

enum class LevelType { Normal, Bonus, Arena, Tutorial, Nul };

class LevelManagerBase : public Component {
public:
    static inline Handle<LevelManagerBase> Instance;

    // `Nul` in a scene without a builder.
    static LevelType levelTypePul();
    bool IsLevelType(LevelType type) const { return currentLevelType == type; }

    void CreationStep() override;
    virtual void BeginInstantiateLevel() = 0;
    virtual int GetLevelCount() const { return 0; }
    // The boss of the level after the current one.
    virtual EnemyType GetLevelBoss() const;
    virtual void JumpLevel() {}

    LevelType currentLevelType = LevelType::Normal;
    // Empty in the bonus dungeon and in the arena.
    Handle<Mansion> currentMansion;
};

}  // namespace game
