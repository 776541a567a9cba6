// The hired archer's arrow: a straight shot that passes through a number of enemies.
#pragma once

#include "game/combat/skills/skill_base.h"

namespace game {

class PiercingArcherSkill : public SkillBase {
public:
    void Describe(Fields& fields) override;
    void Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) override;
    Sequence AttackCoroutine() override;

    // Aims level at a point or, with `isDir`, along a direction.
    void SetTarget(Vec3 pos, bool isDir);

    // Units a second, up to one a frame.
    float speed = 0;
    // Checked once a frame, so several rays may take the arrow past it.
    int piercingCount = 0;
    Vec3 dir;
    std::vector<Handle<Object>> rayOrigins;

private:
    void StrikeAhead(float distance);

    CharacterList hitsBefore_;
};

}  // namespace game
