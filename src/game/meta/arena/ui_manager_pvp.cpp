#include "game/meta/arena/ui_manager_pvp.h"

#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/singleton.h"
#include "game/interface/hud/ui_currency_manager.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/settings_ui.h"
#include "game/interface/ui_revive.h"
#include "game/meta/arena/pvp_data.h"
#include "game/meta/arena/ui_leader_board_manager.h"
#include "game/meta/prizes/ui_chest_reward.h"
#include "game/meta/user_data_manager.h"
#include "game/services/upl_event_const_table.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

REGISTER_COMPONENT(UIManagerPVP);
REGISTER_COMPONENT(UIPVPNameArea);
REGISTER_COMPONENT(UIPVPSkillItem);
REGISTER_COMPONENT(PVPSkillDisplayer);

void UIManagerPVP::Describe(Fields& fields) {
    UIManagerBase::Describe(fields);
    BIND_FIELDS(fields, uiLeaderBoardManager, enemyNameCanvas);
}

void UIManagerPVP::CreationStep() {
    UIManagerBase::CreationStep();
    if (Instance != this) return;
    ShowPage(uiGamePlay, false);
    ShowPage(uiRevive, false);
    ShowPage(settingsUI, false);
    ShowPage(uiChestReward, false);
    ShowPage(uiLeaderBoardManager, false);
}

void UIManagerPVP::GameStarted() {
    ShowPage(uiTutorial, true);
    ShowPage(uiGamePlay, true);
}

void UIManagerPVP::ShowPlayPages(bool areShown) {
    ShowPage(uiGamePlay, areShown);
    ShowPage(uiTutorial, areShown);
    ShowPage(currencyManagerUI, areShown);
}

void UIManagerPVP::SetActiveChestReward(bool isActive, Chest* chest, Callback onComplete) {
    ShowPage(uiChestReward, isActive);
    if (!isActive) return;
    UplEventConstTable::UplEvent(UplEventConstTable::pvp_get_compele_arena);
    uiChestReward->Init(chest, std::move(onComplete));
}

void UIManagerPVP::GameEnded(bool) {
    ShowPage(uiRevive, false);
    ShowPage(uiGamePlay, false);
    ShowPage(uiTutorial, false);
    After(gameEndDelayTime / 3, [] { GamePlayManager::Instance->LoadMainMenu(false); });
}

void UIManagerPVP::GameEndedWithRewarded() {
    ShowPlayPages(false);
    After(1, [] { GamePlayManager::Instance->OnLevelEnd.Raise(false); });
}

void UIPVPNameArea::Describe(Fields& fields) {
    BIND_FIELDS(fields, img_enemyFlag, img_playerFlag, txt_playerName, txt_enemyName);
}

void UIPVPNameArea::CreationStep() {
    ClaimInstance(instance, this);
}

void UIPVPNameArea::Init() const {
    txt_enemyName->text = PVPData::enemyName;
    img_enemyFlag->sprite = PVPData::enemyFlag;
    txt_playerName->text = DataManager::PlayerName();
    img_playerFlag->sprite = UserDataManager::instance->PlayerFlag().FlagSprite;
}

void UIPVPSkillItem::Describe(Fields& fields) {
    BIND_FIELDS(fields, img_content);
}

void PVPSkillDisplayer::Describe(Fields& fields) {
    BIND_FIELDS(fields, imagePrefab);
}

void PVPSkillDisplayer::CreationStep() {
    ClaimInstance(instance, this);
}

void PVPSkillDisplayer::SetVendorRewards(const std::vector<Asset<SkillScriptable>>& skills) {
    ClearVendorRewards();
    for (const SkillScriptable* skill : skills) {
        imgRewards.push_back(imagePrefab.Instantiate(&GetObject()));
        imgRewards.back()->img_content->sprite = skill->image;
    }
}

void PVPSkillDisplayer::ClearVendorRewards() {
    for (const Handle<UIPVPSkillItem>& item : std::exchange(imgRewards, {})) Destroy(item->GetObject());
}

}  // namespace game
