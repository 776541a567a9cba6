// The arena's play manager. Its way back to the map leads past the chest, after a win, and the leaderboard.
#pragma once

#include "game/foundation/game_play_manager.h"

namespace game {

class PVPGameplayManager : public GamePlayManager {
public:
    // The first call decides the duel; later ones do nothing.
    void LoadMainMenu(bool isWin) override;

private:
    void ShowLeaderboard(bool isWin, int oldScore);

    bool isDecided_ = false;
};

}  // namespace game
