// Carries its boss forward, with the AI switched off, until the cast ends or the boss leaves its room. It hits each
// character that it meets once.
#pragma once

#include "game/combat/skills/skill_base.h"

namespace game {

class TideChargeSkill : public SkillBase {
public:
    void Describe(Fields& fields) override;
    void ContactEnded(Collider& other) override;

    void BeginHit() override;
    Sequence AttackCoroutine() override;

    // Units a frame, along the boss's axes at the launch.
    Vec3 speed;
    bool isAttackAnimationEnd = false;

private:
    CharacterList collideEnemies_;
};

}  // namespace game
