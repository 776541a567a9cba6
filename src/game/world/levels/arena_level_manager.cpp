/*
 * Builds a duel from the arena held in PVPData and one opponent. InitializeLevel places the map,
 * takes the start points from it, creates the opponent and leaves the navigation bake to the next
 * frame. The opponent's death event leads to EndWonDuel, which returns to the main menu.
 */
#include "game/world/levels/arena_level_manager.h"

#include "engine/navigation/nav_surface.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/enemies/enemy_data.h"
#include "game/combat/enemies/enemy_holder.h"
#include "game/foundation/game_play_manager.h"
#include "game/meta/arena/pvp_arena.h"
#include "game/meta/arena/pvp_data.h"
#include "game/world/levels/level_manager_base.h"
#include "game/world/staging.h"

namespace game {

REGISTER_COMPONENT(ArenaLevelManager);

namespace {

constexpr float kVictorySeconds = 1.5f;

}  // namespace

void ArenaLevelManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, EnemyPlayerData, navMeshSurface);
}

void ArenaLevelManager::InitializeLevel() {
    currentLevelType = LevelType::Arena;
    const PVPArena& arena =
        PVPData::levelData.Map().Instantiate(&navMeshSurface->GetObject())->NeedComponent<PVPArena>();
    EnemyStartPos = arena.enemyPos;
    PlayerStartPos = arena.playerPos;
    // The arena has one start place for the player, so both start points share it.
    GamePlayManager::Instance->startPos1 = GamePlayManager::Instance->startPos2 = PlayerStartPos;
    PlaceOpponent();
    Start(BakeNextFrame());
}

void ArenaLevelManager::PlaceOpponent() {
    EnemyHolderBase& registry = *EnemyHolderBase::instance;
    registry.SetEnemyPrefab(EnemyPlayerData);
    const Handle<EnemyBase> opponent =
        registry.CreateEnemy(EnemyPlayerData, EnemyStartPos->Position(), Quat::LookRotation(-Vec3::Right()));
    // Subscribed before the opponent is registered, so no death can pass unheard once he is in
    // play.
    opponent->OnDeathEvent.Subscribe(this, &ArenaLevelManager::EndWonDuel);
    registry.AddEnemy(opponent);
}

void ArenaLevelManager::EndWonDuel() {
    // When both fall in one frame, the first death decides.
    if (!Player::Instance || !Player::Instance->IsAlive()) return;
    SetPlayerHeld(true);
    After(kVictorySeconds, [] { GamePlayManager::Instance->LoadMainMenu(true); });
}

Sequence ArenaLevelManager::BakeNextFrame() {
    co_await NextFrame();
    navMeshSurface->Bake();
}

}  // namespace game
