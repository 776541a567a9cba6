// Keeps death effects ready, a list for each kind of enemy, as hidden children of its object. The pool manager holds
// it.
#pragma once

#include "game/combat/enemies/enemy_type.h"
#include "game/prelude.h"

namespace game {

class EnemyDeadParticlePooling : public Component {
public:
    // A kind that is known already is left alone.
    void AddEnemyDeadParticleToPoolingSystem(EnemyType enemyType, const Template<>& effect);
    // Shows an effect of a known kind at a place.
    Object& GetFromPool(EnemyType enemyType, Vec3 position);
    void AddToPool(Object& effect, EnemyType enemyType, float delayTime);

private:
    struct Pool {
        Template<> effect;
        std::deque<Handle<Object>> waiting;
    };

    void Grow(Pool& pool, int count);

    std::map<EnemyType, Pool> pools_;
    // Hidden, so that an effect first runs when it is taken.
    Handle<Object> shelf_;
};

}  // namespace game
