/*
 * Burns a fuse during the chase, then casts a charge and kills the caster. `SuicideGoblinAI` adds
 * up `currentTime` and calls `BeginAttack` once it exceeds `time`; `Attack` makes the charge and
 * ends the goblin, and `SuicideTNT` strikes once and stays for two more seconds.
 */
#include "game/combat/enemies/special/suicide_goblin.h"

#include "engine/ui/image.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/enemies/enemy_base.h"

namespace game {
namespace {

constexpr float kSelfDamage = 9999;
constexpr float kBlastSeconds = 2;

}  // namespace

REGISTER_COMPONENT(SuicideGoblinAI);
REGISTER_COMPONENT(SuicideGoblinSkillSystem);
REGISTER_COMPONENT(SuicideTNT);

void SuicideGoblinAI::Describe(Fields& fields) {
    BIND_FIELDS(fields, time, timeBar);
}

void SuicideGoblinAI::AttackState() {
    CharacterBase& target = ChooseTarget();
    currentTime += Time::Delta();
    // With a `time` of 4, the bar is a quarter full after 1 second.
    timeBar->fillAmount = InverseLerp(0, time, currentTime);
    if (currentTime > time) {
        Face(target.Position());
        SetWalking(false);
        Skills().BeginAttack(&target);
    } else if (!IsSwinging()) {
        Chase(target.Position());
    }
}

bool SuicideGoblinSkillSystem::BeginAttack(CharacterBase* newTarget) {
    if (!EnemySkillSystem::BeginAttack(newTarget)) return false;
    timer_ = Time::Now();
    return true;
}

SkillBase* SuicideGoblinSkillSystem::Attack() {
    // A goblin killed after the cast began leaves no charge.
    if (!characterBase->IsAlive()) return nullptr;
    LogInfo("Bomb Time: {}", Time::Now() - timer_);
    SkillBase* charge = EnemySkillSystem::Attack();
    // Comes after the charge is made, so that the base class still casts for a living goblin.
    characterBase->healthSystemBase->Death(nullptr, kSelfDamage, nullptr);
    return charge;
}

Sequence SuicideTNT::AttackCoroutine() {
    co_await NextPhysicsStep();
    BeginHit();
    co_await Seconds(kBlastSeconds);
    EndSkill();
}

}  // namespace game
