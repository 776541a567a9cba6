// A breath that hits everyone in the dragon's reach, begun only when the first of them is straight ahead.
#pragma once

#include "game/combat/enemies/enemy_attack_system.h"

namespace game {

class EffectRange;
class Indicator;

class DragonAttackSystem : public EnemyAttackSystem {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    bool BeginAttack(CharacterBase* target) override;
    void ApplyDamage() override;
    void EndAttack() override;

    Handle<Indicator> indicator;
    Handle<EffectRange> effectRange;

private:
    bool IsLinedUp() const;
};

}  // namespace game
