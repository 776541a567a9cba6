/*
 * Adds a backstab to the caster's brain. Ordinary swings are counted in Fight; once there are
 * enough, each Fight call tries to start a Backstab sequence, which warps him behind a victim,
 * stabs and reports to EndBackstab. That either leaves the counters standing, so that the next
 * stab follows, or resets them and returns him to swinging. While isWarpNow_ is set, the sequence
 * is in charge and no second one starts.
 */
#include "game/combat/characters/helper/helper_assassin_ai.h"

#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/helper/helper_systems.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/world/rooms/mansion_room.h"

namespace game {
namespace {

constexpr float kWarpSeconds = 0.1f;
constexpr float kAppearSeconds = 0.1f;
constexpr float kStabSeconds = 0.8f;

// For an enemy at the origin facing (0, 0, 1) this gives (-0.25, -0.25, -1.25): behind it and a
// little off its axis.
Vec3 Behind(const CharacterBase& enemy) {
    return enemy.Position() - (enemy.Forward() + Vec3::One() * 0.25f);
}

bool CanBeStabbed(const EnemyBase* enemy) {
    return enemy && enemy->isActive && enemy->IsAlive();
}

}  // namespace

REGISTER_COMPONENT(HelperAssassinAI);

void HelperAssassinAI::Describe(Fields& fields) {
    BIND_FIELDS(fields, attackCountCooldownForBackstab, totalBackstabCount, graphic, warpGraphic, warpTrail,
                pufParticleAppear, pufParticleDisapper);
}

void HelperAssassinAI::CreationStep() {
    HelperWithSkillAI::CreationStep();
    // The puffs stay where they are played.
    pufParticleAppear->GetObject().Detach();
    pufParticleDisapper->GetObject().Detach();
    // Read before any warp sets the agent's radius to 0.
    crowdRadius_ = NeedComponent<NavAgent>().radius;
}

void HelperAssassinAI::DisableStep() {
    // Hiding ends the backstab's sequence, which must not leave him a shadow for good.
    if (!isWarpNow_) return;
    SetWarping(false);
    EndBackstab(true);
}

void HelperAssassinAI::DestroyStep() {
    // Detached at creation, the puffs would outlive him unless removed here.
    for (const Handle<ParticleSystem>& puff : {pufParticleAppear, pufParticleDisapper}) {
        if (puff) Destroy(puff->GetObject());
    }
}

void HelperAssassinAI::FollowPlayer() {
    LeaveShadows();
    HelperWithSkillAI::FollowPlayer();
}

void HelperAssassinAI::Fight() {
    AttackSystemBase& attack = *helperBase->attackSystemBase;
    // With a cooldown of 3 the fourth swing opens the way, and the backstab waits until that swing
    // is over.
    if (currentAttackCount_ > attackCountCooldownForBackstab && !attack.isAttack) return BeginBackstabSkill();

    LeaveShadows();
    if (!FindFight()) return;
    AimAtEnemy(attack.attackRange);
    if (attack.isAttack) return;
    if (attack.IsAttackDistance(currentEnemy->Position())) {
        ++currentAttackCount_;
        attack.BeginAttack(currentEnemy);
        Halt();
    } else {
        RunTo(currentEnemy->Position());
    }
}

void HelperAssassinAI::BeginBackstabSkill() {
    if (isWarpNow_) return;
    EnemyBase* victim = GetBackstabEnemy(*Player::Instance->currentMansionRoom);
    currentEnemy = victim;
    if (CanBeStabbed(victim)) {
        Start(Backstab(victim));
    } else {
        // Without a victim the counters go back to zero, and he must earn the backstab with new
        // swings.
        EndBackstab(true);
    }
}

// Holds a handle because the enemy may be removed during the waits; each use tests it again.
Sequence HelperAssassinAI::Backstab(Handle<EnemyBase> enemy) {
    const auto faceEnemy = [&] {
        if (enemy) GetObject().LookAt(enemy->Position().WithY(Position().y));
    };
    const auto puff = [this](ParticleSystem& effect) {
        effect.SetPosition(helperBase->posParticle->Position());
        effect.Play();
    };

    isWarpNow_ = true;
    Skills().isAttack = false;
    helperBase->healthSystemBase->isImmune = true;
    warpTrail->SetActive(true);
    SetWarping(true);
    puff(*pufParticleDisapper);
    Halt();

    const Vec3 start = Position();
    Vec3 goal = start;
    for (float elapsed = 0; elapsed <= kWarpSeconds; elapsed += Time::Delta()) {
        // The goal follows a moving victim; if it is gone, the warp finishes at its last known
        // place.
        if (enemy) goal = Behind(*enemy);
        Agent().Warp(Lerp(start, goal, elapsed / kWarpSeconds));
        co_await NextFrame();
        faceEnemy();
    }
    SetWarping(false);
    puff(*pufParticleAppear);

    co_await Seconds(kAppearSeconds);
    faceEnemy();
    // A victim lost on the way ends the whole row, not just this stab.
    if (!CanBeStabbed(enemy)) co_return EndBackstab(true);
    Skills().BeginAttack(enemy);

    co_await Seconds(kStabSeconds);
    faceEnemy();
    ++currentBackstabCount_;
    EndBackstab(false);
}

void HelperAssassinAI::EndBackstab(bool isForceStop) {
    isWarpNow_ = false;
    // With a total of 2, the first stab returns here, still immune and with the swing count
    // intact, so Fight starts the next warp. The second goes on to the reset.
    if (currentBackstabCount_ < totalBackstabCount && !isForceStop) return;
    currentAttackCount_ = 0;
    currentBackstabCount_ = 0;
    Agent().isStopped = false;
    LeaveShadows();
}

EnemyBase* HelperAssassinAI::GetBackstabEnemy(const MansionRoom& room) const {
    const auto rank = [this](const EnemyBase& enemy) {
        // Pairs compare their first part first: an enemy on camera beats any off camera, and
        // distance decides only between equals.
        return std::pair(enemy.isOnCam, DistanceSquared(Position(), enemy.Position()));
    };
    EnemyBase* best = nullptr;
    for (EnemyBase* enemy : room.characters) {
        if (enemy && !enemy->IsBoss() && (!best || rank(*enemy) > rank(*best))) best = enemy;
    }
    return best;
}

void HelperAssassinAI::SetWarping(bool isWarping) {
    graphic->SetActive(!isWarping);
    warpGraphic->SetActive(isWarping);
    // Without a radius the agent is not held off by the crowd around the victim.
    Agent().radius = isWarping ? 0 : crowdRadius_;
}

void HelperAssassinAI::LeaveShadows() {
    warpTrail->SetActive(false);
    helperBase->healthSystemBase->isImmune = false;
}

}  // namespace game
