// The builder of the arena scene: places the chosen arena and the opponent, and ends the duel when he falls.
#pragma once

#include "game/world/levels/level_manager_base.h"

namespace engine {
class NavSurface;
}  // namespace engine

namespace game {

struct EnemyData;

class ArenaLevelManager : public LevelManagerBase {
public:
    void Describe(Fields& fields) override;
    void BeginInstantiateLevel() override { InitializeLevel(); }

    Handle<Object> EnemyStartPos;
    Handle<Object> PlayerStartPos;
    Asset<EnemyData> EnemyPlayerData;
    Handle<NavSurface> navMeshSurface;

protected:
    virtual void InitializeLevel();

private:
    void PlaceOpponent();
    void EndWonDuel();
    Sequence BakeNextFrame();
};

}  // namespace game
