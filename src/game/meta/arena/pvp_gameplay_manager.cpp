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

// The new score is saved as soon as the duel is decided, so that a kill on the pages after it neither loses a win
// nor undoes a loss.
void PVPGameplayManager::LoadMainMenu(bool isWin) {
    if (std::exchange(isDecided_, true)) return;
    Screens().uiGamePlay->GetObject().SetActive(false);
    Screens().enemyNameCanvas->SetActive(false);
    PlayOnce(isWin ? "win" : "lose");
    const int stake = Random.Range(kLeastStake, kGreatestStake + 1);
    const int oldScore = DataManager::PVPScore();
    DataManager::SetPVPScore(isWin ? oldScore + stake : std::max(0, oldScore - stake));
    if (!isWin) return ShowLeaderboard(false, oldScore);

    const auto closeChest = [this, oldScore] {
        Screens().SetActiveChestReward(false, nullptr, {});
        ShowLeaderboard(true, oldScore);
    };
    Screens().SetActiveChestReward(true, nullptr, {this, closeChest});
}

void PVPGameplayManager::ShowLeaderboard(bool isWin, int oldScore) {
    const int score = DataManager::PVPScore();
    UILeaderBoardManager& board = *Screens().uiLeaderBoardManager;
    board.GetObject().SetActive(true);
    board.ShowOutcome(isWin, score - oldScore);
    board.BeginRankSequence(oldScore, score, {this, [this, isWin] { GamePlayManager::LoadMainMenu(isWin); }});
}

}  // namespace game
