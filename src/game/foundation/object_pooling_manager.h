// Holds the pools that a whole scene shares.
#pragma once

#include "game/foundation/utilities/object_pooling.h"

namespace game {

class AudioSourcePooling;
class DropCoin;
class EnemyDeadParticlePooling;

class ObjectPoolingManager : public Component {
public:
    static inline Handle<ObjectPoolingManager> Instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;

    Handle<EnemyDeadParticlePooling> enemyDeadParticlePooling;
    Handle<AudioSourcePooling> audioSourcePooling;
    // Left out in a scene where no coin drops.
    Template<DropCoin> DropCoinPrefab;
    Handle<Object> dropCoinParent;
    ObjectPooling<DropCoin> DropCoinPool;
};

}  // namespace game
