// A boss's fireball: it flies straight to where its target stood, and bursts there.
#pragma once

#include "game/combat/skills/straight_skill.h"

namespace game {

class NecromencerFireBall : public StraightSkill {
public:
    void Describe(Fields& fields) override;

    // Without a target it ends at once.
    void Init(CharacterBase* origin, SkillScriptable* skillScriptable, float damage, CharacterBase* target) override;
    void BeginHit() override;
    Sequence AttackCoroutine() override;

    // Known once it has been started.
    float travelTime = 0;
    float speed = 1;
    Handle<Object> particle;
    Vec3 targetPosition;
};

}  // namespace game
