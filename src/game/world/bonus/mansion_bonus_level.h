// The root of the bonus dungeon. It starts its own rooms, and ends the run when the player reaches the lucky wheel.
#pragma once

#include "game/world/levels/mansion.h"

namespace game {

class LuckyWheel;

class MansionBonusLevel : public Mansion {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override { Start(OpenDungeon()); }
    void FrameStep() override;

    void StartSpawn();
    void StartSpin();

    Handle<LuckyWheel> luckyWheel;

private:
    Sequence OpenDungeon();
};

}  // namespace game
