/*
 * Spawns a room's enemies in bursts. In its first frame a spawner joins the room's list and loads
 * the templates; `BeginSpawn` then starts a sequence that makes the shares one enemy at a time and
 * holds back a burst while too many are alive. An enemy is entered with the spawner, the room and
 * the registry, and its death comes back to `OnEnemyDeath`, which feeds the room's kill count.
 */
#include "game/combat/enemies/enemy_spawner.h"

#include "game/combat/enemies/enemy_base.h"
#include "game/combat/enemies/enemy_holder.h"
#include "game/foundation/data/level_data.h"
#include "game/foundation/utilities/vector_utils.h"
#include "game/world/rooms/mansion_room.h"

namespace game {
namespace {

// No burst begins while more of its own enemies than this are alive.
constexpr size_t kMaxAlive = 9;
constexpr float kSpawnInterval = 0.025f;
constexpr int kMaxTurn = 180;

}  // namespace

REGISTER_COMPONENT(EnemySpawner);

void EnemySpawner::Describe(Fields& fields) {
    BIND_FIELDS(fields, radius, burstCount);
    // At -1 the division in `ShareOf` would be by 0.
    if (burstCount < 0) fields.Fail("burstCount is an index, so at least 0");
}

void EnemySpawner::CreationStep() {
    mansionRoom = GetComponentInParents<MansionRoom>();
}

void EnemySpawner::FirstFrameStep() {
    // `ShareOf` divides by the length of this list, so the room's spawners should be in it before
    // a run begins.
    mansionRoom->enemySpawners.emplace_back(this);
    if (!Table()) return;
    for (const SpawnData& entry : Table()->spawnData) EnemyHolderBase::instance->SetEnemyPrefab(entry.enemyData);
}

const SpawnDataHolder* EnemySpawner::Table() const {
    return mansionRoom->areaData ? mansionRoom->areaData->spawnDataHolder.Get() : nullptr;
}

void EnemySpawner::BeginSpawn() {
    if (Table()) Start(SpawnRun());
}

Sequence EnemySpawner::SpawnRun() {
    isAllSpawn = false;
    spawnCount = 0;
    // A `burstCount` of 2 gives three bursts. The index is not reset here but by the death of the
    // last living enemy.
    while (currentBurst <= burstCount) {
        if (aliveEnemies.size() <= kMaxAlive) {
            for (const SpawnData& entry : Table()->spawnData) {
                for (int left = ShareOf(entry); left > 0; --left) {
                    co_await Seconds(kSpawnInterval);
                    SpawnOne(entry);
                }
            }
            ++currentBurst;
        }
        // Waits even when no burst was due, since otherwise the loop would spin forever within one
        // frame.
        co_await NextFrame();
    }
    isAllSpawn = true;
}

int EnemySpawner::ShareOf(const SpawnData& entry) const {
    if (mansionRoom->IsBossRoom()) return 1;
    // Whole-number division, with 1 added so that small entries do not vanish. A count of 20 with
    // 2 spawners and a `burstCount` of 1 gives 20 / 2 / 2 + 1 = 6 a burst, so 24 in all.
    return entry.spawnCount / std::max(int(mansionRoom->enemySpawners.size()), 1) / (burstCount + 1) + 1;
}

void EnemySpawner::SpawnOne(const SpawnData& spawnData) {
    // Only the first enemy in a clear room raises `OnSpawn`.
    if (mansionRoom->isRoomClear()) {
        mansionRoom->SetIsRoomClear(false);
        mansionRoom->OnSpawn.Raise();
    }

    const bool isBoss = spawnData.enemyData->isBoss;
    const Vec3 position = isBoss ? Position() : VectorUtils::GetRandomPos(Position(), radius);
    const Quat rotation = isBoss ? Quat{} : Quat::Euler(0, float(Random.Range(0, kMaxTurn)), 0);
    EnemyBase* enemy = EnemyHolderBase::instance->CreateEnemy(spawnData.enemyData, position, rotation);
    // Leaves before the counts go up, so they hold only enemies that were made.
    if (!enemy) return;
    enemy->Conceal();
    enemy->currentEnemySpawner = this;
    enemy->currentMansionRoom = mansionRoom;

    ++spawnCount;
    ++mansionRoom->spawnCount;
    aliveEnemies.emplace_back(enemy);
    enemy->OnDeathEvent.Subscribe(
        this, [this](const DeathData& death) { OnEnemyDeath(death.characterBase.As<EnemyBase>()); });
    mansionRoom->AddCharacter(*enemy);
    EnemyHolderBase::instance->AddEnemy(enemy);
}

void EnemySpawner::OnEnemyDeath(EnemyBase* enemy) {
    std::erase(aliveEnemies, enemy);
    ++mansionRoom->killCount;
    // Also in mid-run: a room tests for its clear only at a death, so a run must not end with nobody alive.
    if (aliveEnemies.empty()) currentBurst = 0;
}

}  // namespace game
