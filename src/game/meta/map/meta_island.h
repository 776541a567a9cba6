// One island of the map. It makes its land and its boss when it is first seen, and hides them when it is out of sight.
#pragma once

#include "game/prelude.h"

namespace game {

class MetaIsland : public Component {
public:
    void Describe(Fields& fields) override;
    void FrameStep() override { SpawnCheck(); }

    void SpawnCheck();
    void SpawnBoss();
    // Makes it the current level; its boss then shows off.
    void SelecIsland();
    void UnsellectMap() { IsSelected = false; }
    void AddBossData(Template<> boss) { BossData = std::move(boss); }

    // Its level.
    int Index = 0;
    bool IsSelected = false;
    bool IsSpawned = false;
    Template<> land;
    // Empty when the boss has no model.
    Template<> BossData;
    Handle<Object> BossPosition;
    Handle<Object> CreatedBoss;

private:
    void ActivateBossSpecialAnim();

    // Holds the land and the boss.
    Handle<Object> scenery_;
    float radius_ = 0;
};

}  // namespace game
