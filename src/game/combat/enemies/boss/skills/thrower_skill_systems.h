// Bosses that throw something, and mark the ground under their target for as long as it flies.
#pragma once

#include "game/combat/enemies/boss/skills/boss_skill_system.h"

namespace engine {
class SpringBones;
}

namespace game {

class FireballSkillSystem : public BossSkillSystem {
public:
    // Marks the landing of whichever of its skills is a fireball.
    SkillBase* Attack() override;

protected:
    void MarkLanding(SkillBase* skill);
};

class WitchSkillSystem : public FireballSkillSystem {};

// Vines around itself, then a fireball.
class EntSkillSystem : public FireballSkillSystem {
protected:
    void Telegraph() override;
};

// Skill 0 is the fireball, 1 the summoning.
class NecromencerSkillSystem : public FireballSkillSystem {
public:
    void Describe(Fields& fields) override;
    void EndAttack() override;

    Handle<Object> particle;

protected:
    void Telegraph() override;
};

// Skill 0 is a fireball from the great eye. Skill 1 comes from every little eye, and must launch itself when it is
// initialised.
class BeholderSkillSystem : public FireballSkillSystem {
public:
    void Describe(Fields& fields) override;
    SkillBase* Attack() override;
    void EndAttack() override;

    Handle<ParticleSystem> skillParticle;
    std::vector<Handle<Object>> littleEyes;
    Handle<Object> middleEye;

protected:
    void Telegraph() override;

private:
    Handle<SkillBase> SpawnAt(const Object& eye);
    void SetStalksSwinging(bool isSwinging) const;
};

// Skill 0 is the web.
class SpiderSkillSystem : public BossSkillSystem {
public:
    SkillBase* Attack() override;
};

}  // namespace game
