/*
 * Joins its room's spawner list at creation, but listens for the clear event only after the room
 * calls BeginSpawn. The pickup it places stays in currentHealth until taken.
 */
#include "game/world/rooms/health_spawner.h"

#include "game/combat/characters/player/player.h"
#include "game/foundation/data/level_data.h"
#include "game/world/pickups/health.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/staging.h"

namespace game {

REGISTER_COMPONENT(HealthSpawner);

namespace {

constexpr float kDistance = 8;
// To the right of the player's way; the vendor and the cave turn up to its left.
constexpr float kLeastTurn = 30, kMostTurn = 45;

}  // namespace

void HealthSpawner::CreationStep() {
    mansionRoom = GetComponentInParents<MansionRoom>();
    mansionRoom->healthSpawners.push_back(this);
}

void HealthSpawner::BeginSpawn() {
    if (mansionRoom->areaData && mansionRoom->areaData->boostSpawnData) {
        mansionRoom->OnAllEnemiesDie.Subscribe(this, &HealthSpawner::PlacePickup);
    }
}

void HealthSpawner::PlacePickup() {
    // The event can come again, at a later clear or a chest claim, so an untaken pickup blocks a
    // second one.
    if (currentHealth || !Player::Instance || mansionRoom->IsBossRoom()) return;
    const Vec3 player = Player::Instance->Position();
    const Vec3 spot =
        SpotAside(player, mansionRoom->Position() - player, kDistance, Random.Range(kLeastTurn, kMostTurn));
    // Dereferenced unchecked, because BeginSpawn subscribes only when both areaData and its
    // boostSpawnData are set.
    const BoostSpawnData& boost = *mansionRoom->areaData->boostSpawnData;
    Health& health = boost.Health.Instantiate(spot, Quat())->NeedComponent<Health>();
    health.HPPercentage = boost.HPPercentage;
    health.OnTakeEvent.Subscribe(this, [this] { currentHealth = nullptr; });
    currentHealth = &health;
}

}  // namespace game
