// The arena's screen manager, and the two pieces of its HUD that a level lacks.
#pragma once

#include "engine/ui/widgets.h"
#include "game/interface/ui_manager_base.h"

namespace game {

struct SkillScriptable;
class UILeaderBoardManager;

class UIManagerPVP : public UIManagerBase {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    void GameStarted() override;
    void Relive() override { ShowPlayPages(true); }
    void SetActiveChestReward(bool isActive, Chest* chest, Callback onComplete) override;
    // Both count as a loss. A duel's own end goes straight to the play manager.
    void GameEnded(bool isWin) override;
    void GameEndedWithRewarded() override;

    Handle<UILeaderBoardManager> uiLeaderBoardManager;
    Handle<Object> enemyNameCanvas;

private:
    void ShowPlayPages(bool areShown);
};

// The names and flags of both fighters.
class UIPVPNameArea : public Component {
public:
    static inline Handle<UIPVPNameArea> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void Init() const;

    Handle<Image> img_enemyFlag, img_playerFlag;
    Handle<Text> txt_playerName, txt_enemyName;
};

class UIPVPSkillItem : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<Image> img_content;
};

// The strip of the skills that the player fights with.
class PVPSkillDisplayer : public Component {
public:
    static inline Handle<PVPSkillDisplayer> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;

    void SetVendorRewards(const std::vector<Asset<SkillScriptable>>& skills = {});
    void ClearVendorRewards();

    Template<UIPVPSkillItem> imagePrefab;
    std::vector<Handle<UIPVPSkillItem>> imgRewards;
};

}  // namespace game
