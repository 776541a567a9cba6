// The hired archer's arrow: a straight shot that passes through a number of enemies.
#pragma once

#include "game/combat/skills/straight_skill.h"

namespace game {

class PiercingArcherSkill : public StraightSkill {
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
    std::vector<Handle<Object>> rayOrigins;

protected:
    // Strikes whom the rays meet, and flies on.
    bool Meets(float length) override;
    bool IsSpent() const override { return std::ssize(hitsBefore_) >= piercingCount; }

private:
    CharacterList hitsBefore_;
};

}  // namespace game
