// The casts of a common enemy, which share the "Attack" trigger with its swings.
#pragma once

#include "game/combat/characters/animation_event_handler.h"
#include "game/combat/characters/skill_system_base.h"

namespace game {

class EnemySkillSystem : public SkillSystemBase {
public:
    // A cast whose clip never began, or was abandoned, must not stay running.
    void DisableStep() override { isAttack = false; }

    bool BeginAttack(CharacterBase* newTarget) override;
    float CalculateDamage() override { return PercentageDamage(); }

    // An aim point, for the archers.
    Vec3 targetPos;
};

class EnemyWithSkillAnimationEventHandler : public SkillAnimationEventHandler {};

}  // namespace game
