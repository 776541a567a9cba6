/*
 * Extends the base screen manager with the leaderboard page, an event for each chest that is
 * shown, and an ending that raises OnLevelEnd as lost after one second.
 */
#include "game/meta/arena/ui_manager_pvp.h"

#include "game/foundation/game_play_manager.h"
#include "game/meta/arena/ui_leader_board_manager.h"
#include "game/services/upl_event_const_table.h"

namespace game {

REGISTER_COMPONENT(UIManagerPVP);

void UIManagerPVP::Describe(Fields& fields) {
    UIManagerBase::Describe(fields);
    BIND_FIELDS(fields, uiLeaderBoardManager, enemyNameCanvas);
}

void UIManagerPVP::CreationStep() {
    UIManagerBase::CreationStep();
    if (Instance == this) ShowPage(uiLeaderBoardManager, false);
}

void UIManagerPVP::SetActiveChestReward(bool isActive, Chest* chest, Callback onComplete) {
    // The play manager calls this again with false to close the chest, which must not count as
    // another one.
    if (isActive) UplEventConstTable::UplEvent(UplEventConstTable::pvp_get_compele_arena);
    UIManagerBase::SetActiveChestReward(isActive, chest, std::move(onComplete));
}

void UIManagerPVP::GameEndedWithRewarded() {
    ShowPlayPages(false);
    After(1, [] { GamePlayManager::Instance->OnLevelEnd.Raise(false); });
}

}  // namespace game
