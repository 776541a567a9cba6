// What common enemies shoot. These have no reach: they find the player or a helper with a ray along their path.
#pragma once

#include "game/combat/skills/lobbed_skills.h"
#include "game/combat/skills/straight_skill.h"

namespace game {

class EnemyProjectile : public SkillBase {
public:
    void CreationStep() override {}
};

// Flies a high arc to about its aim point, and sticks in the ground until its room is cleared.
class BalisticArrowSkill : public LobbedSkill {
public:
    // The room only hides what it has done with.
    void DisableStep() override { EndSkill(); }

    void StartSkill(Vec3 aimPoint) override;
    Sequence AttackCoroutine() override;

protected:
    bool FlyTo(Vec3 point) override;
    void Land() override {}
};

// A fan of arrows, each of which flies along its own -x axis and hits at most once.
class FairyArcherArrowSkill : public EnemyProjectile {
public:
    void Describe(Fields& fields) override;

    void Init(CharacterBase* origin, SkillScriptable* skillScriptable, float damage, CharacterBase* target) override;
    Sequence AttackCoroutine() override;

    float speed = 0;
    std::vector<Handle<Object>> arrows;
    // One for each arrow.
    std::vector<Handle<Object>> hitParticle;
};

// Flies straight at where its target was, and bursts on the player's side or on the ground.
class MindFlayerBall : public StraightSkill {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override {}

    void Init(CharacterBase* origin, SkillScriptable* skillScriptable, float damage, CharacterBase* target) override;
    void BeginHit() override;
    Sequence AttackCoroutine() override;

    float speed = 0;
    Handle<Object> particle;

protected:
    bool Meets(float length) override;
};

}  // namespace game
