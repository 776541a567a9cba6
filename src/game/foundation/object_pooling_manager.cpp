/*
 * Gives the scene one place to reach its pools. Two are components bound in the scene; the coin
 * pool is built here at creation.
 */
#include "game/foundation/object_pooling_manager.h"

#include "game/combat/enemies/enemy_dead_particle_pooling.h"
#include "game/foundation/audio/audio_source_pooling.h"
#include "game/foundation/utilities/singleton.h"

namespace game {
namespace {

constexpr int kCoinsAtATime = 50;

}  // namespace

REGISTER_COMPONENT(ObjectPoolingManager);

void ObjectPoolingManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, enemyDeadParticlePooling, audioSourcePooling, DropCoinPrefab, dropCoinParent);
}

void ObjectPoolingManager::CreationStep() {
    if (!ClaimInstance(Instance, this)) return;
    // Without a prefab the coin pool stays as default-constructed, so nothing should draw from it
    // in such a scene.
    if (DropCoinPrefab) DropCoinPool = {DropCoinPrefab, dropCoinParent, kCoinsAtATime};
}

}  // namespace game
