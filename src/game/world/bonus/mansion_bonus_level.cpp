/*
 * Starts the dungeon's rooms, then watches the distance between the player and the wheel. Within
 * reach, StartSpin kills the remaining enemies, holds the player and schedules the switch to the
 * wheel. LevelManager does not start spawning for this map, so OpenDungeon does it after a short
 * wait.
 */
#include "game/world/bonus/mansion_bonus_level.h"

#include "engine/navigation/nav_agent.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_agent.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/foundation/saves/data_manager.h"
#include "game/world/bonus/bonus_level_cave.h"
#include "game/world/bonus/lucky_wheel.h"
#include "game/world/levels/mansion.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/staging.h"

namespace game {

REGISTER_COMPONENT(MansionBonusLevel);

namespace {

// A squared distance, about 14.1 units, so no square root is needed each frame.
constexpr float kWheelReachSquared = 200;
constexpr float kSweepDamage = 99999;
constexpr float kSecondsToWheel = 0.5f;

}  // namespace

void MansionBonusLevel::Describe(Fields& fields) {
    Mansion::Describe(fields);
    BIND_FIELDS(fields, luckyWheel);
}

Sequence MansionBonusLevel::OpenDungeon() {
    co_await NextFrame();
    co_await NextFrame();
    StartSpawn();
}

void MansionBonusLevel::StartSpawn() {
    // Both counts are cleared once the dungeon opens. Stored cave keys left here would be handed
    // back by BonusLevelObserver at a later normal level.
    DataManager::SetKey(0);
    BonusLevelCave::SetKeysInCave(0);
    for (const Handle<MansionRoom>& room : mansionRooms) room->StartSpawn(true);
}

void MansionBonusLevel::FrameStep() {
    const Player* player = Player::Instance;
    if (player && DistanceSquared(player->Position(), luckyWheel->Position()) <= kWheelReachSquared) StartSpin();
}

// FrameStep calls this every frame until the player is moved away, so the sweep repeats for about
// half a second and also catches enemies that join a room meanwhile.
void MansionBonusLevel::StartSpin() {
    for (const Handle<MansionRoom>& room : mansionRooms) {
        // Each death takes its enemy off the room's list.
        const std::vector<Handle<EnemyBase>> enemies(room->characters.rbegin(), room->characters.rend());
        for (const Handle<EnemyBase>& enemy : enemies) {
            // The list is a copy, so an entry may have gone by the time its turn comes.
            if (enemy) enemy->healthSystemBase->Death(nullptr, kSweepDamage, nullptr);
        }
    }
    SetPlayerHeld(true);
    After(kSecondsToWheel, [this] {
        luckyWheel->SetActiveWheel();
        // Out of the picture, and out of the wheel's reach, which ends the sweeps.
        if (Player::Instance) Player::Instance->playerAgent->agent->Warp(Vec3::Zero());
    });
}

}  // namespace game
