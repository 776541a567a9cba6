// Steers an enemy. Every frame it fights when the player is in its room and stands down otherwise; it does nothing
// while it is dead or hidden, while its agent is off, or while there is no player.
#pragma once

#include "game/combat/characters/death_data.h"

namespace engine {
class NavAgent;
}

namespace game {

class EnemyBase;
class SkillSystemBase;

class EnemyAI : public Component {
public:
    void CreationStep() override;
    void FirstFrameStep() override { OnPlayerAlive(); }
    void FrameStep() override;
    void DisableStep() override;

    // Listens for the death of the current player; a revive calls it again.
    virtual void OnPlayerAlive();
    virtual void OnPlayerDeathHandler(const DeathData& deathData);
    // The player or his helper, by a toss that holds until the target is gone or the enemy stands down.
    virtual CharacterBase* GetTarget();

    Handle<EnemyBase> enemy;
    Handle<CharacterBase> targetCharacter;
    bool isTargetSet = false;

protected:
    // How far from the point that it flees to an enemy looks for ground.
    static constexpr float kRetreatSearchRadius = 5;

    virtual void AttackState() = 0;
    // Forgets the target and halts.
    virtual void BaseState();
    // Whether it turns to its target in every frame, before it decides anything.
    virtual bool KeepsFacingTarget() const { return true; }

    bool CanAct() const;
    bool IsInPlayersRoom() const;
    // Keeps the answer of `GetTarget` as the current target.
    CharacterBase& ChooseTarget();

    NavAgent& Agent() const;
    // Only for an enemy that casts.
    SkillSystemBase& Skills() const { return *skills_; }
    bool IsSwinging() const;
    void SetWalking(bool isWalking) const;
    void Face(Vec3 point) const;
    // Stops the agent and the walk clip.
    void Halt() const;
    // Resumes the agent, turns and walks.
    void Chase(Vec3 point) const;
    // One unit from here, straight away from the player.
    Vec3 StepAwayFromPlayer() const;

private:
    Handle<SkillSystemBase> skills_;
};

}  // namespace game
