/*
 * Moves the boss's NavAgent on each physics step and strikes whoever has newly come within
 * effectRange, until isAttackAnimationEnd is set.
 */
#include "game/combat/enemies/boss/skills/tide_charge_skill.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/combat/characters/skill_system_base.h"
#include "game/combat/enemies/boss/boss.h"
#include "game/combat/enemies/boss/boss_ai.h"
#include "game/combat/skills/effect_range.h"
#include "game/world/rooms/mansion_trigger_area.h"

namespace game {

REGISTER_COMPONENT(TideChargeSkill);

void TideChargeSkill::Describe(Fields& fields) {
    SkillBase::Describe(fields);
    BIND_FIELDS(fields, speed);
}

Sequence TideChargeSkill::AttackCoroutine() {
    const Handle<BossAI> ai = origin->GetComponent<BossAI>();
    const Handle<NavAgent> agent = origin->GetComponent<NavAgent>();
    // Worked out once, so turning later does not bend the charge. At 60 frames a second, a speed
    // of 0.2 becomes 12 units a second.
    const Vec3 velocity = origin->Rotation() * speed * Time::kFramesPerSecond;
    ai->SetEnabled(false);
    co_await NextPhysicsStep();
    while (!isAttackAnimationEnd) {
        agent->Move(velocity * Time::Delta());
        BeginHit();
        co_await NextPhysicsStep();
    }
    ai->SetEnabled(true);
    ai->OnPlayerAlive();
    EndSkill();
}

void TideChargeSkill::BeginHit() {
    CharacterList newcomers = effectRange->GetList();
    // Those already struck are dropped before the rest are recorded. In the other order the
    // newcomers would be found in the list and nobody would be hit.
    std::erase_if(newcomers, [this](CharacterBase* character) { return IsListed(collideEnemies_, character); });
    collideEnemies_.insert(collideEnemies_.end(), newcomers.begin(), newcomers.end());
    StrikeFromHere().HitAll(newcomers);
}

void TideChargeSkill::ContactEnded(Collider& other) {
    // The flag also keeps a second lost contact from ending the attack again.
    if (isAttackAnimationEnd || !other.GetComponent<MansionTriggerArea>()) return;
    isAttackAnimationEnd = true;
    if (const Boss* boss = origin.As<Boss>()) boss->skillSystemBase->EndAttack();
}

}  // namespace game
