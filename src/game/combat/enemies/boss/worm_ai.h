// The worm never walks above ground. It bites what comes near, then dives, travels under the player and surfaces with
// its skill; from the dive until just after that it cannot be hurt.
#pragma once

#include "game/combat/enemies/boss/boss_ai.h"
#include "game/combat/enemies/boss/boss_systems.h"

namespace game {

class WormAnimationSystem : public BossAnimationSystem {
public:
    void DiveIn() { SetTrigger("Dive"); }
    // Leaves the dive's clip without surfacing.
    void Stand() const;
};

class WormAI : public BossAI {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void DestroyStep() override;

    void OnPlayerDeathHandler(const DeathData& deathData) override;

    // From the start of a dive until it surfaces.
    bool isDiveBegin = false;
    // Travelling underground.
    bool isDive = false;
    Handle<Object> trail;
    // The crack in the ground.
    Handle<Object> particle;
    Handle<Object> graphic;

protected:
    void AttackState() override;
    void BaseState() override;

private:
    Sequence DiveIn();
    void DiveState();
    void DiveOut();
    void ShowAboveGround();
    void BecomeSolid();
    void Crack() const;

    // Seconds underground: of this dive, and so far.
    float skillTime_ = 0;
    float currentSkillTime_ = 0;
    float standingRadius_ = 0;
    // The dive, or the surfacing after it.
    SequenceHandle dive_;
};

}  // namespace game
