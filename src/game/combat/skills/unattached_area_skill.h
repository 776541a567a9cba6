// Skills that leave their caster and strike one spot. The player aims them at the nearest enemy; a caster that gives no
// aim point puts them on the world's origin, and has to move them itself.
#pragma once

#include "game/combat/skills/skill_base.h"

namespace game {

// What they have in common: leaving the caster, choosing whom to aim at and keeping the aim point.
class AimedSkill : public SkillBase {
public:
    void Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) override;
    void StartSkill(Vec3 aimPoint) override;
    CharacterBase* CalculateTarget() override;

    Vec3 targetPos;
};

class UnattachedAreaSkill : public AimedSkill {
public:
    void Describe(Fields& fields) override;
    Sequence AttackCoroutine() override;

    float delay = 0;
    float destroyDelay = 0;
    Handle<SoundHolder> sound;

protected:
    void BeginLingering() override;
};

// One burst where it was cast, whatever the aim point. It grows with a pet that casts it.
class GuenAttackSkill : public UnattachedAreaSkill {
public:
    void Describe(Fields& fields) override;
    void Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) override;
    Sequence AttackCoroutine() override;
    CharacterBase* CalculateTarget() override { return NearestOfGroup(); }

    Handle<Object> particle;
};

// Falls on the aim point and strikes once.
class UnattachedMeteorSkill : public AimedSkill {
public:
    void Describe(Fields& fields) override;
    Sequence AttackCoroutine() override;

    // Authored where its fall begins.
    Handle<Object> meteor;
    float fallTime = 1;
    Curve fallCurve;
    // Hidden until the impact.
    Handle<Object> explosion;
    float destroyDelay = 0;
    Handle<SoundHolder> soundHolderFalling;
    Handle<SoundHolder> soundHolderExplosion;
};

}  // namespace game
