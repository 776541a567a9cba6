// The hub of a scene, one in each of the level, the arena and the map: the balance table in force, the shared
// catalogues, the events of play and the way back to the map.
#pragma once

#include "game/foundation/data/difficulty_data.h"

namespace game {

struct EnemyNameData;
struct SkillScriptable;

// Stop freezes the player's input while a station or the tutorial's exit is in use.
enum class GameState { Start, Stop };

class GamePlayManager : public Component {
public:
    static inline Handle<GamePlayManager> Instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;

    // Chooses the table for the current level; the creation step does so, once for the scene.
    virtual void SetDifficulty();
    virtual void OnGameStarted() { OnGameStart.Raise(); }
    virtual void OnLevelCompleted() { OnLevelEnd.Raise(true); }
    virtual void OnLevelFail() { OnLevelEnd.Raise(false); }
    virtual void OnLevelEndWithRewardHandler() { OnLevelEndWithReward.Raise(); }
    virtual void AddScore(int successPoint, int totalPoint);
    // Leaves for the map. Winning a normal level opens the next one.
    virtual void LoadMainMenu(bool isWin);
    virtual Vec3 GetStartPos() const;

    Event<> OnGameStart;
    Event<bool> OnLevelEnd;
    // The player died, and may be offered a revive.
    Event<> OnLevelEndWithReward;

    std::vector<Asset<SkillScriptable>> SkillScriptables;
    Asset<EnemyNameData> enemyNameData;
    Asset<DifficultyData> CurrentDifficultyData;
    std::vector<DifficultyHolder> difficultyHolders;
    // Where the player starts, before and after the town has grown.
    Handle<Object> startPos1, startPos2;
    // The joystick is turned by 45 degrees, for a camera that looks along a diagonal.
    bool CrossCam = false;

    GameState currentState = GameState::Start;
    bool isGameStart = false;
    bool IsRoomClearOnce = false;
    int SuccessPointCount = 0, TotalPointCount = 0;
};

// The balance table of the running scene.
inline const DifficultyData& Balance() {
    return *GamePlayManager::Instance->CurrentDifficultyData;
}

}  // namespace game
