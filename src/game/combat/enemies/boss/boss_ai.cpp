/*
 * Steers bosses by a count of attacks that decides when a skill replaces the usual one. TrySwing
 * and TrySkill halt and turn the boss before they test reach, so a failed try is followed by
 * Approach, which sets it walking again. The count moves on when an attack begins, and a refused
 * one is tried again in a later frame. The derived AIs replace AttackState with rhythms of their
 * own but share these steps.
 */
#include "game/combat/enemies/boss/boss_ai.h"

#include "engine/navigation/nav_agent.h"
#include "game/combat/characters/attack_system_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/enemies/boss/skills/boss_skill_system.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/foundation/audio/sound_holder.h"

namespace game {
namespace {

constexpr float kHomeRadius = 3;
constexpr int kSwingsPerSkill = 3;

}  // namespace

REGISTER_COMPONENT(BossAI);
REGISTER_COMPONENT(BeholderAI);
REGISTER_COMPONENT(NecromencerAI);
REGISTER_COMPONENT(TideAI);

void BossAI::Describe(Fields& fields) {
    BIND_FIELDS(fields, isFixedRotationWhileNormalAttack, fightLoopSound);
}

void BossAI::CreationStep() {
    EnemyAI::CreationStep();
    startPos = Position();
}

void BossAI::FirstFrameStep() {
    EnemyAI::FirstFrameStep();
    startStopingDistance = Agent().stoppingDistance;
}

void BossAI::DestroyStep() {
    if (fightLoopSound) fightLoopSound->FadeOutStopSound();
}

void BossAI::BaseState() {
    if (fightLoopSound) fightLoopSound->FadeOutStopSound();
    // Home is a circle: 5 units away it walks back, and at 3 or nearer it halts and watches the
    // player.
    if (Agent().IsOnMesh() && Distance(Position(), startPos) > kHomeRadius) {
        Agent().stoppingDistance = 0;
        return Chase(startPos);
    }
    Halt();
    Face(Player::Instance->Position());
}

void BossAI::AttackState() {
    CharacterBase& target = ChooseTarget();
    if (fightLoopSound) fightLoopSound->PlaySound();
    if (IsSwinging()) {
        // FrameStep does not turn a boss, so without this it would keep its direction through the
        // swing.
        if (!isFixedRotationWhileNormalAttack) Face(target.Position());
        return;
    }
    if (Skills().isAttack) return;
    // Swings raise the count from 0 to 3, then the skill is due and sets it back to 0. While a due
    // skill is out of reach the boss closes in and does not swing.
    const bool hasBegun = IsSkillDue(kSwingsPerSkill) ? TrySkill(target) : TrySwing(target);
    if (!hasBegun) Approach(target);
}

bool BossAI::IsSkillDue(int afterCount) const {
    // A boss with no unlocked skill goes on swinging, however high the count.
    return attackCount >= afterCount && !Skills().unlockedSkills.empty();
}

bool BossAI::TrySwing(CharacterBase& target) {
    Halt();
    Face(target.Position());
    AttackSystemBase& swings = *enemy->attackSystemBase;
    if (!swings.IsAttackDistance(target.Position()) || !swings.BeginAttack(&target)) return false;
    ++attackCount;
    return true;
}

bool BossAI::TrySkill(CharacterBase& target) {
    Halt();
    Face(target.Position());
    if (!Skills().IsAttackDistance(target.Position()) || !Skills().BeginAttack(&target)) return false;
    attackCount = 0;
    return true;
}

void BossAI::Approach(CharacterBase& target) const {
    Chase(target.Position());
    // Waiting in reach for its next swing, it must not tread on the spot.
    if (Agent().RemainingDistance() <= Agent().stoppingDistance) SetWalking(false);
}

void BossAI::CastInRhythm(CharacterBase& target, int usual, int times, int special) {
    if (!Skills().IsAttackDistance(target.Position())) return Chase(target.Position());
    // With times at 3, counts 0, 1 and 2 cast the usual skill and leave 1, 2 and 3; count 3 casts
    // the special one and leaves 0.
    const int countAfter = attackCount >= times ? 0 : attackCount + 1;
    NeedComponent<BossSkillSystem>().SetSkillIndex(countAfter == 0 ? special : usual);
    // TrySkill sets the count to 0 on success, so the new value has to be written after it.
    if (TrySkill(target)) attackCount = countAfter;
}

void BeholderAI::AttackState() {
    constexpr int kFireball = 0, kVolley = 1, kVolleysPerFireball = 3;
    CharacterBase& target = ChooseTarget();
    if (Skills().isAttack || IsSwinging()) return Face(target.Position());
    CastInRhythm(target, kVolley, kVolleysPerFireball, kFireball);
}

void NecromencerAI::AttackState() {
    constexpr int kFireball = 0, kSummon = 1, kFireballsPerSummon = 4;
    CharacterBase& target = ChooseTarget();
    // Unlike the BeholderAI, it does not turn after its target during a cast.
    if (!Skills().isAttack && !IsSwinging()) CastInRhythm(target, kFireball, kFireballsPerSummon, kSummon);
}

void TideAI::AttackState() {
    CharacterBase& target = ChooseTarget();
    if (Skills().isAttack) return;
    if (IsSwinging()) return Face(target.Position());
    if (IsSkillDue(kSwingsPerSkill)) {
        if (!TrySkill(target)) Approach(target);
    } else if (enemy->attackSystemBase->IsAttackDistance(target.Position())) {
        TrySwing(target);
    } else {
        // Three frames out of reach are enough to make the skill due, so the fourth tries it. The
        // count can pass 3, which is why IsSkillDue compares with at least.
        ++attackCount;
        Approach(target);
    }
}

}  // namespace game
