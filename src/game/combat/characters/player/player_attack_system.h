// The hero's sword swing. `SwordAttackSystem` is what the player shares with his rival in the arena.
#pragma once

#include "game/combat/characters/attack_system_base.h"

namespace game {

class Sword;

class SwordAttackSystem : public AttackSystemBase {
public:
    void SwordSound() override;
    // Swings the sword's next clip.
    bool BeginAttack(CharacterBase* target) override;
    void EndAttack() override;

    // The one that is shown; the outfit sets it.
    Handle<Sword> sword;
};

// Hits everyone in reach.
class PlayerAttackSystem : public SwordAttackSystem {
public:
    void ApplyDamage() override;
};

}  // namespace game
