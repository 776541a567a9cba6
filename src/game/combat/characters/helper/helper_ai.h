// The brains of the hired helpers. Each fights while the player's room has enemies, and follows him otherwise.
#pragma once

#include "game/prelude.h"

namespace engine {
class NavAgent;
}

namespace game {

class CharacterBase;
class HelperBase;
class MansionRoom;
class SkillSystemBase;

// Swings at the enemy nearest to the player, however far that takes it.
class HelperAIBase : public Component {
public:
    void CreationStep() override;
    void FrameStep() override;

    Handle<HelperBase> helperBase;
    Handle<CharacterBase> currentEnemy;

protected:
    virtual void FollowPlayer();
    virtual void Fight();
    virtual CharacterBase* GetRandomEnemy(MansionRoom* room) const;

    // True while it is on its way to the player's room.
    bool WalkToPlayersRoom();
    // Keeps or replaces `currentEnemy`; false, after following the player, when there is nobody to fight.
    bool KeepTarget();
    // Turns to the enemy, and will stop at the given squared reach when it walks there.
    void AimAtEnemy(float attackRange);
    void RunTo(Vec3 place);
    void Halt();
    NavAgent& Agent() const;
};

// Casts at the enemy nearest to itself, and stays on a leash from the player.
class HelperWithSkillAI : public HelperAIBase {
protected:
    void FollowPlayer() override;
    void Fight() override;
    CharacterBase* GetRandomEnemy(MansionRoom* room) const override;

    // Goes to the player's room, keeps the leash and picks a target; true when there is an enemy to fight.
    bool FindFight();
    SkillSystemBase& Skills() const;
};

// Heals whoever needs it, and otherwise slows the enemies around the farthest one.
class HelperClericAI : public HelperWithSkillAI {
public:
    void Describe(Fields& fields) override;
    void FrameStep() override;

    // Seconds between casts of each kind.
    float attackDelay = 0;
    float healDelay = 0;

protected:
    // Unlike the other casters, it lets a cast run on, so that it can heal outside a fight.
    void FollowPlayer() override { HelperAIBase::FollowPlayer(); }
    void Fight() override;
    CharacterBase* GetRandomEnemy(MansionRoom* room) const override;

private:
    void Heal();

    float lastAttackTime_ = 0;
    float lastHealTime_ = 0;
};

}  // namespace game
