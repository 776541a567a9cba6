#include "game/meta/arena/pvp_gameplay_manager.h"

#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/saves/data_manager.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/meta/arena/ui_leader_board_manager.h"
#include "game/meta/arena/ui_manager_pvp.h"

namespace game {
namespace {

constexpr int kLeastStake = 28, kGreatestStake = 31;

UIManagerPVP& Screens() {
    return *Handle(UIManagerBase::Instance.As<UIManagerPVP>());
}

}  // namespace

REGISTER_COMPONENT(PVPGameplayManager);

void PVPGameplayManager::LoadMainMenu(bool isWin) {
    if (std::exchange(isDecided_, true)) return;
    Screens().uiGamePlay->GetObject().SetActive(false);
    Screens().enemyNameCanvas->SetActive(false);
    PlayOnce(isWin ? "win" : "lose");
    if (!isWin) return ShowLeaderboard(false);

    const auto closeChest = [this] {
        Screens().SetActiveChestReward(false, nullptr, {});
        ShowLeaderboard(true);
    };
    Screens().SetActiveChestReward(true, nullptr, {this, closeChest});
}

void PVPGameplayManager::ShowLeaderboard(bool isWin) {
    const int stake = Random.Range(kLeastStake, kGreatestStake + 1);
    const int score = isWin ? DataManager::PVPScore() + stake : std::max(0, DataManager::PVPScore() - stake);
    UILeaderBoardManager& board = *Screens().uiLeaderBoardManager;
    board.GetObject().SetActive(true);
    board.ShowOutcome(isWin, score - DataManager::PVPScore());
    board.BeginRankSequence(score, {this, [this, isWin] { GamePlayManager::LoadMainMenu(isWin); }});
}

}  // namespace game
