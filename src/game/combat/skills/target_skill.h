// A shot that flies straight at its caster's target, or slantwise down without one, and bursts on the first enemy or
// ground that it meets. Only for casters on the player's side; it grows with a pet that casts it.
#pragma once

#include "game/combat/skills/straight_skill.h"

namespace game {

class TargetSkill : public StraightSkill {
public:
    void Describe(Fields& fields) override;
    void Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) override;
    void BeginHit() override;
    Sequence AttackCoroutine() override;

    // Units a second, up to one a frame.
    float speed = 0;
    // The burst: hidden until then, and left behind.
    Handle<Object> particle;

protected:
    bool Meets(float length) override;
};

}  // namespace game
