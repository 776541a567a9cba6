// The screen manager of a level. It starts the game one frame after its own first one, and leads from the player's
// death to the revive page and from there back into play or out to the map.
#pragma once

#include "game/interface/ui_manager_base.h"

namespace game {

class UIBossReview;
class UIGameStart;

class UIManager : public UIManagerBase {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;

    void GameStarted() override;
    void BeginTeleport(Callback onScreenClosed, Callback onScreenOpened) override;
    void GameEndedWithRewarded() override;

    Handle<UIGameStart> uiGameStart;
    Handle<UIBossReview> BossReviewUI;
    Handle<Image> teleportPanel;

private:
    Sequence StartGameNextFrame();
};

}  // namespace game
