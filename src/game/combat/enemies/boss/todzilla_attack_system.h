// A swing in two stages: its clip's first hit arms the tail's zone, and its second is the bite.
#pragma once

#include "game/combat/enemies/enemy_attack_system.h"

namespace game {

class StaticEffectRange;

class TodzillaAttackSystem : public EnemyAttackSystem {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    void ApplyDamage() override;
    void EndAttack() override;

    Handle<StaticEffectRange> staticEffectRange;
    int applyDamageCount = 0;
    Handle<SoundHolder> tailAttackSound;
};

}  // namespace game
