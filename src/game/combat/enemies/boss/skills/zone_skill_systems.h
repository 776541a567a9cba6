// Bosses that strike through volumes of their own body, in place of a skill object.
#pragma once

#include "game/combat/enemies/boss/skills/boss_skill_system.h"

namespace engine {
class SphereCollider;
}

namespace game {

class EffectRange;
class StaticEffectRangeContinues;

// Breathes from every head until the cast ends.
class HydraSkillSystem : public BossSkillSystem {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void DestroyStep() override;
    SkillBase* Attack() override;
    void EndAttack() override;

    std::vector<Handle<StaticEffectRangeContinues>> staticEffectRanges;
    Handle<SoundHolder> fireSound;

protected:
    void Telegraph() override;
};

// Skill 0 has two parts: a skill object close by, then a blow on a far wider ring. Skill 1 is a throw.
class DeathMageSkillSystem : public BossSkillSystem {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;
    SkillBase* Attack() override;
    void EndAttack() override;

    // The throw's zone and the ring's.
    std::array<Handle<EffectRange>, 2> effectRanges;
    int rotateSkillPartIndex = 0;
    Handle<Indicator> expandIndicator;
    Handle<Indicator> expand2Indicator;
    Handle<Indicator> throwIndicator;
    Handle<ParticleSystem> throwParticle;
    // The ring's volume.
    Handle<SphereCollider> sphereCollider;
    float expand2StartSize = 0.45f;
    float expand1ColliderRadius = 10.95f;
    float expand2ColliderRadius = 24.9f;

protected:
    void Telegraph() override;
};

// Skill 0 is a skill object. Skill 1 is three lashes, one for each "Skill" event of its clip.
class QueenOfPainSkillSystem : public BossSkillSystem {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;
    SkillBase* Attack() override;
    void EndAttack() override;

    Handle<EffectRange> effectRange;
    std::vector<Handle<Object>> hitParticles;
    std::array<Handle<Indicator>, 3> squareIndicators;
    Handle<Indicator> coneIndicator;
    size_t attackCount = 0;

protected:
    void Telegraph() override;
};

}  // namespace game
