// The assassin's brain: after a few swings he warps behind the farthest enemies, one after another, and stabs them.
#pragma once

#include "game/combat/characters/helper/helper_ai.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EnemyBase;

class HelperAssassinAI : public HelperWithSkillAI {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void DisableStep() override;
    void DestroyStep() override;

    // The backstabs begin after more swings than the first, and come in a row of the second.
    int attackCountCooldownForBackstab = 3;
    int totalBackstabCount = 2;
    Handle<Object> graphic, warpGraphic, warpTrail;
    Handle<ParticleSystem> pufParticleAppear, pufParticleDisapper;

protected:
    void FollowPlayer() override;
    void Fight() override;

private:
    void BeginBackstabSkill();
    Sequence Backstab(Handle<EnemyBase> enemy);
    void EndBackstab(bool isForceStop);
    EnemyBase* GetBackstabEnemy(const MansionRoom& room) const;
    void SetWarping(bool isWarping);
    void LeaveShadows();

    int currentAttackCount_ = 0;
    int currentBackstabCount_ = 0;
    bool isWarpNow_ = false;
    // The room he takes in a crowd, which he gives up during a warp.
    float crowdRadius_ = 0;
};

}  // namespace game
