// Bosses that warn with the skill's own telegraph, laid under themselves.
#pragma once

#include "game/combat/enemies/boss/skills/boss_skill_system.h"

namespace game {

// A ring that fills and is gone when the blow lands.
class StompSkillSystem : public BossSkillSystem {
public:
    SkillBase* Attack() override;

protected:
    StompSkillSystem(float seconds, bool isTimed) : seconds_(seconds), isTimed_(isTimed) {}
    void Telegraph() override;

private:
    float seconds_;
    bool isTimed_;
};

class CentaurSkillSystem : public StompSkillSystem {
public:
    CentaurSkillSystem() : StompSkillSystem(1.18f, true) {}
};

class MinotaurSkillSystem : public StompSkillSystem {
public:
    MinotaurSkillSystem() : StompSkillSystem(1.1f, false) {}
};

// A ring wider than the boss's reach, which stays on the ground for as long as the skill does.
class FieldSkillSystem : public BossSkillSystem {
public:
    SkillBase* Attack() override;

protected:
    struct Ring {
        float seconds;
        float shareOfReach;
        float lifetime;
    };

    explicit FieldSkillSystem(Ring ring) : ring_(ring) {}
    void Telegraph() override;

private:
    Ring ring_;
};

class IceWitchSkillSystem : public FieldSkillSystem {
public:
    IceWitchSkillSystem() : FieldSkillSystem({.seconds = 1.1f, .shareOfReach = 1.25f, .lifetime = 5}) {}
};

class MushroomSkillSystem : public FieldSkillSystem {
public:
    MushroomSkillSystem() : FieldSkillSystem({.seconds = 1, .shareOfReach = 1.2f, .lifetime = 4.5f}) {}
};

// A turning slash, then a summoning.
class GrimReaperSkillSystem : public BossSkillSystem {
public:
    void Describe(Fields& fields) override;
    void EndAttack() override;

    Handle<Object> SummonParticle;
    Handle<SoundHolder> summonSoundHolder;

protected:
    void Telegraph() override;
};

// A skill that comes down on the target, then a strike in front of itself.
class DeathKingSkillSystem : public BossSkillSystem {
public:
    void Describe(Fields& fields) override;
    SkillBase* Attack() override;

    Handle<Object> frostStrikeTransform;

protected:
    void Telegraph() override;
};

// A wave, whose path is marked on the ground ahead.
class TodzillaSkillSystem : public BossSkillSystem {
protected:
    void Telegraph() override;
};

// Its AI casts when it surfaces; the crack in the ground is the warning.
class WormSkillSystem : public BossSkillSystem {};

}  // namespace game
