// Chases its target and, in reach, tries to cast at a steady rate.
#pragma once

#include "game/combat/enemies/ai/enemy_ai.h"

namespace game {

class EnemyWithSkillAI : public EnemyAI {
public:
    void Describe(Fields& fields) override;

    // The least seconds between two tries.
    float delay = 0;
    float lastAttack = 0;

protected:
    void AttackState() override;

    // A refused cast also restarts the delay.
    void CastWhenDue(CharacterBase& target);
};

}  // namespace game
