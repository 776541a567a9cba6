/*
 * Decides in each frame whether the opponent follows through a cast, fights or falls back to the
 * base state. While fighting, he counts the swings that began; once the count reaches totalCount_,
 * the next attack is a skill, and its start sets the count back to 0. The sword and skill systems
 * carry out the attacks, and their isAttack flags tell the brain when he is busy.
 */
#include "engine/navigation/nav_agent.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/movement_system_base.h"
#include "game/combat/characters/pvp/enemy_player_pvp.h"
#include "game/combat/enemies/ai/enemy_ai.h"
#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/game_play_manager.h"

namespace game {

// The brain of the arena's opponent: a few swings, then one skill, once the duel has begun.
class EnemyPlayerPVPAI : public EnemyAI {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, totalCount_); }

    void FrameStep() override {
        const bool mayAct = CanAct() && GamePlayManager::Instance->isGameStart;
        // Checked before the fight, so that a running cast is not disturbed by a new swing or a
        // chase.
        if (mayAct && Skills().isAttack) {
            FollowThroughCast();
        } else if (mayAct && IsInPlayersRoom()) {
            AttackState();
        } else {
            BaseState();
        }
    }

protected:
    void AttackState() override {
        CharacterBase& target = ChooseTarget();
        const Vec3 place = target.Position();
        AttackSystemBase& sword = *enemy->attackSystemBase;
        Halt();
        Face(place);

        // With a total of 3, swings begin at counts 0, 1 and 2, and at 3 the skill has its turn.
        // Without any skills, he goes on swinging.
        if (counter_ < totalCount_ || Skills().unlockedSkills.empty()) {
            // A swing that is out of range or refused does not count.
            if (sword.IsAttackDistance(place) && sword.BeginAttack(&target)) ++counter_;
            if (sword.isAttack) return;
        } else if (Skills().IsAttackDistance(place) && Skills().BeginAttack(&target)) {
            counter_ = 0;
            return;
        }
        enemy->animationSystemBase->SetBool(AnimationKey::Attack, false);
        // Reached when no attack is running: the target is out of reach or the attack did not
        // start, so he closes in.
        Chase(place);
    }

    void BaseState() override {
        EnemyAI::BaseState();
        // AttackState can return early in mid-swing without clearing this flag, so it is cleared
        // here when the fight is left.
        enemy->animationSystemBase->SetBool(AnimationKey::Attack, false);
    }

private:
    void FollowThroughCast() {
        if (!targetCharacter) return;
        const SkillScriptable& skill = Skills().GetCurrentSkill();
        if (skill.FollowTarget) {
            // AttackState halted him before the cast began, so the agent has to be released before
            // he can follow.
            Agent().isStopped = false;
            enemy->movementSystemBase->Move(targetCharacter->Position());
        }
        if (skill.LookTarget) Face(targetCharacter->Position());
    }

    EnemyPlayerPVPSkillSystem& Skills() const { return *Handle(enemy.As<EnemyPlayerPVP>())->enemyPlayerPvpSkillSystem; }

    // Swings since the last skill, and before the next.
    int counter_ = 0;
    int totalCount_ = 3;
};

REGISTER_COMPONENT(EnemyPlayerPVPAI);

}  // namespace game
