// A boss's own part in its intro: the review clip, whose events cast a harmless show attack at a dummy.
#pragma once

#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Boss;
class EmptyCharacter;
class SkillBase;
class SoundHolder;
struct SkillScriptable;

// The set of an intro. It stays where the boss was made, and goes with the boss.
class BossReviewObjects : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    Handle<Object> CameraPosition;
    Handle<EmptyCharacter> emptyCharacter;
};

class BossReviewSystem : public Component {
public:
    void Describe(Fields& fields) override;
    void DestroyStep() override;

    virtual BossReviewSystem* Init(Boss* owner);
    void BeginReview() const;
    virtual void CastReviewSkill();
    void EndReviewAnimation() const;
    void EndReview() const;

    Asset<SkillScriptable> reviewSkill;
    std::vector<Handle<ParticleSystem>> attackParticles;
    Handle<SoundHolder> attackSound;
    // The effects' objects are shown and hidden, instead of the effects being played and stopped.
    bool isParticleSetActive = false;
    Handle<BossReviewObjects> bossReviewObjects;
    Handle<Boss> boss;

protected:
    // A copy of the review skill's object that is not initialised yet.
    Handle<SkillBase> CopySkill() const;
    void AimAtDummy(SkillBase& skill) const;

private:
    void SetParticlesPlaying(bool isPlaying) const;
};

// Fires from every little eye, with a skill that launches itself when it is initialised.
class BeholderReviewSystem : public BossReviewSystem {
public:
    void Describe(Fields& fields) override;
    void CastReviewSkill() override;

    std::vector<Handle<Object>> littleEyes;
};

// Each cast lights the next hit effect.
class QueenOfPainReviewSystem : public BossReviewSystem {
public:
    void Describe(Fields& fields) override;
    void CastReviewSkill() override;

    size_t attackCount = 0;
    std::vector<Handle<Object>> hitParticles;
};

}  // namespace game
