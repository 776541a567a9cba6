// The builder of the level scene: the town with the current level's map or the tutorial's, or else the bonus dungeon.
#pragma once

#include "game/world/levels/level_manager_base.h"

namespace game {

class Town;
struct LevelList;

class LevelManager : public LevelManagerBase {
public:
    void Describe(Fields& fields) override;
    void BeginInstantiateLevel() override;
    int GetLevelCount() const override;
    EnemyType GetLevelBoss() const override;
    void JumpLevel() override { InitializeLevel(); }

    Asset<LevelList> levelList;
    Template<Mansion> bonusDungeon;
    Template<Town> dungeonTown;
    // The town's navigation surface, under which the map lies.
    Handle<Object> mansionParent;

protected:
    virtual void InitializeLevel();
    virtual void TutorialInitialize();
    virtual void BonusLevel();

private:
    void PlaceMap(LevelType type, const std::string& name);
    Sequence OpenLevel();
};

}  // namespace game
