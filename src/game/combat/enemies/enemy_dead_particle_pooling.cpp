/*
 * Fills a list of waiting effects for each kind of enemy and lends them out from the front. A
 * taken effect moves from the inactive shelf to this object, and a timer later puts it back at the
 * end of its list. A kind must be added before it is taken from or returned to, as both look it up
 * with `at`.
 */
#include "game/combat/enemies/enemy_dead_particle_pooling.h"

namespace game {
namespace {

constexpr int kFirstCount = 50;
constexpr int kGrowth = 20;

}  // namespace

REGISTER_COMPONENT(EnemyDeadParticlePooling);

void EnemyDeadParticlePooling::AddEnemyDeadParticleToPoolingSystem(EnemyType enemyType, const Template<>& effect) {
    const auto [entry, isNew] = pools_.try_emplace(enemyType, Pool{effect});
    if (isNew) Grow(entry->second, kFirstCount);
}

void EnemyDeadParticlePooling::Grow(Pool& pool, int count) {
    if (!shelf_) {
        shelf_ = &Object::Create("Waiting", &GetObject());
        shelf_->SetActive(false);
    }
    for (int i = 0; i < count; ++i) pool.waiting.push_back(pool.effect.Instantiate(shelf_));
}

Object& EnemyDeadParticlePooling::GetFromPool(EnemyType enemyType, Vec3 position) {
    Pool& pool = pools_.at(enemyType);
    // Grows while one effect is still left, so a list never runs empty: with 1 waiting it goes to
    // 21, and 20 remain after this call.
    if (pool.waiting.size() == 1) Grow(pool, kGrowth);
    Object& effect = *pool.waiting.front();
    pool.waiting.pop_front();
    effect.SetPosition(position);
    effect.SetParent(&GetObject());
    return effect;
}

void EnemyDeadParticlePooling::AddToPool(Object& effect, EnemyType enemyType, float delayTime) {
    After(delayTime, [this, effect = Handle(&effect), enemyType] {
        effect->SetParent(shelf_);
        pools_.at(enemyType).waiting.push_back(effect);
    });
}

}  // namespace game
