// The arena's screen manager. It has no revive page, and a leaderboard besides the pages of a level.
#pragma once

#include "game/interface/ui_manager_base.h"

namespace game {

class UILeaderBoardManager;

class UIManagerPVP : public UIManagerBase {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    void SetActiveChestReward(bool isActive, Chest* chest, Callback onComplete) override;
    // Counts as a loss. A duel's own end goes straight to the play manager.
    void GameEndedWithRewarded() override;

    Handle<UILeaderBoardManager> uiLeaderBoardManager;
    Handle<Object> enemyNameCanvas;
};

}  // namespace game
