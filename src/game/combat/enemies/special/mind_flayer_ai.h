// Casts at the player from a distance, and teleports to another spot of its room whenever he hits it.
#pragma once

#include "game/combat/enemies/ai/enemy_with_skill_ai.h"

namespace game {

class MindFlayerAI : public EnemyWithSkillAI {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void DisableStep() override;

    void OnPlayerDeathHandler(const DeathData& deathData) override;
    // Does nothing while a teleport runs.
    void Teleport();

    Template<> teleportParticleFrom;
    Template<> teleportParticleTo;

protected:
    void AttackState() override;
    void BaseState() override;

private:
    Sequence Vanish();
    void CancelTeleport();
    void RenewPosUI();
    Vec3 PickDestination() const;

    SequenceHandle teleport_;
    // The departure effect of the running teleport.
    Handle<Object> particle_;
};

}  // namespace game
