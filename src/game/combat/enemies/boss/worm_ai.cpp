/*
 * Runs the worm's cycle of biting, diving and surfacing. AttackState starts DiveIn, which sets
 * isDiveBegin at once and isDive 1.2 seconds later; from then on AttackState hands over to
 * DiveState, until DiveOut surfaces and casts. The handle dive_ holds first the dive and then the
 * short wait before BecomeSolid, so code that stops it must also restore the radius and end the
 * immunity.
 */
#include "game/combat/enemies/boss/worm_ai.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/combat/characters/attack_system_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/skill_system_base.h"
#include "game/combat/enemies/boss/boss_review_manager.h"
#include "game/combat/enemies/enemy_base.h"

namespace game {
namespace {

// Bites, or frames with the target out of reach.
constexpr int kCountPerDive = 7;
constexpr float kDiveInSeconds = 1.2f;
constexpr float kHideSeconds = 2;
constexpr float kShortestTravel = 2, kLongestTravel = 3;
constexpr float kUndergroundStoppingDistance = 0.8f;
constexpr float kSurfacingSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(WormAnimationSystem);
REGISTER_COMPONENT(WormAI);

void WormAnimationSystem::Stand() const {
    if (!animator) return;
    // A Dive trigger still pending would pull the animator out of Idle again.
    animator->ResetTrigger("Dive");
    animator->Play("Idle");
}

void WormAI::Describe(Fields& fields) {
    BossAI::Describe(fields);
    BIND_FIELDS(fields, trail, particle, graphic);
}

void WormAI::CreationStep() {
    BossAI::CreationStep();
    // Has to be saved before the first dive, which sets the agent's radius to 0.
    standingRadius_ = NeedComponent<NavAgent>().radius;
    trail->SetActive(false);
    particle->SetActive(false);
}

void WormAI::DestroyStep() {
    BossAI::DestroyStep();
    // Crack detaches the particle, so it would not go away with the worm.
    Destroy(particle);
}

void WormAI::OnPlayerDeathHandler(const DeathData& deathData) {
    // Read before the base handler can change them. The running handle covers the quarter second
    // after surfacing, when isDiveBegin is already false but the worm is still immune.
    const bool wasDiving = isDiveBegin, wasImmune = isDiveBegin || dive_.IsRunning();
    BossAI::OnPlayerDeathHandler(deathData);
    if (wasImmune) BecomeSolid();
    if (!wasDiving) return;
    ShowAboveGround();
    NeedComponent<WormAnimationSystem>().Stand();
}

void WormAI::BaseState() {
    SetWalking(false);
    Face(Player::Instance->Position());
}

void WormAI::AttackState() {
    if (!BossReviewManager::IsReviewBefore()) return;
    CharacterBase& target = ChooseTarget();
    Agent().stoppingDistance = startStopingDistance;
    // Underground both flags are true, so isDive must be tested first; the next line would
    // otherwise return and the worm would never surface.
    if (isDive) return DiveState();
    if (isDiveBegin || Skills().isAttack) return;
    if (IsSwinging()) return Face(target.Position());

    if (IsSkillDue(kCountPerDive)) {
        Face(target.Position());
        dive_ = Start(DiveIn());
    } else if (!TrySwing(target) && !enemy->attackSystemBase->IsAttackDistance(target.Position())) {
        ++attackCount;
    }
}

Sequence WormAI::DiveIn() {
    skillTime_ = Random.Range(kShortestTravel, kLongestTravel);
    currentSkillTime_ = 0;
    attackCount = 0;
    isDiveBegin = true;
    Agent().radius = 0;
    enemy->healthSystemBase->isImmune = true;
    NeedComponent<WormAnimationSystem>().DiveIn();
    co_await Seconds(kDiveInSeconds);

    isDive = true;
    Crack();
    Agent().isStopped = false;
    trail->SetActive(true);
    co_await Seconds(kHideSeconds);
    graphic->SetActive(false);
}

void WormAI::DiveState() {
    Agent().stoppingDistance = kUndergroundStoppingDistance;
    Agent().SetDestination(Player::Instance->Position());
    currentSkillTime_ += Time::Delta();
    if (currentSkillTime_ > skillTime_) DiveOut();
}

void WormAI::DiveOut() {
    // Stops a DiveIn that has yet to hide the graphic, which would make the worm vanish after
    // surfacing. The shortest travel equals kHideSeconds, so the two can fall close together.
    dive_.Stop();
    dive_ = After(kSurfacingSeconds, [this] { BecomeSolid(); });
    Agent().isStopped = true;
    ShowAboveGround();
    Crack();
    Skills().isAttack = false;
    Skills().BeginAttack(nullptr);
}

void WormAI::ShowAboveGround() {
    isDiveBegin = isDive = false;
    trail->SetActive(false);
    graphic->SetActive(true);
}

void WormAI::BecomeSolid() {
    Agent().radius = standingRadius_;
    enemy->healthSystemBase->isImmune = false;
}

void WormAI::Crack() const {
    particle->SetActive(false);
    // Detached so that the crack stays where it opened while the worm travels on. Switching it off
    // and on starts the effect afresh.
    particle->Detach();
    particle->SetPosition(Position());
    particle->SetActive(true);
}

}  // namespace game
