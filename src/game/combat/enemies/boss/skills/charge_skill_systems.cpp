/*
 * Widens a boss's navigation agent and shows its charge effect while a charge skill runs, and
 * undoes both when the cast ends. Attack knows a charge by the type of the skill object, not by
 * its index, and keeps it in tideChargeSkill; EndAttack takes that handle as the sign that there
 * is something to undo. Subclasses supply the effect through ShowCharge.
 */
#include "game/combat/enemies/boss/skills/charge_skill_systems.h"

#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "game/combat/enemies/boss/skills/tide_charge_skill.h"
#include "game/combat/skills/indicator.h"
#include "game/foundation/audio/sound_holder.h"

namespace game {
namespace {

constexpr float kChargingRadius = 9;
constexpr float kChargingShieldScale = 2;
constexpr int kBullJump = 1;
constexpr float kBullJumpSeconds = 1;

}  // namespace

REGISTER_COMPONENT(TideSkillSystem);
REGISTER_COMPONENT(BullBossSkillSystem);

void ChargeSkillSystem::Describe(Fields& fields) {
    BossSkillSystem::Describe(fields);
    BIND_FIELDS(fields, pathParticle);
}

void ChargeSkillSystem::Telegraph() {
    if (pathParticle && currentSkillIndex == 0) pathParticle->Play();
}

SkillBase* ChargeSkillSystem::Attack() {
    SkillBase* skill = BossSkillSystem::Attack();
    if (auto* charge = dynamic_cast<TideChargeSkill*>(skill)) {
        tideChargeSkill = charge;
        NavAgent& agent = NeedComponent<NavAgent>();
        // Read only while still 0, or a later Attack before EndAttack would take the widened
        // radius for the agent's own. With an own radius of 2, the agent goes to 9 and EndAttack
        // brings back 2.
        if (agentRadius_ == 0) agentRadius_ = agent.radius;
        agent.radius = kChargingRadius;
        ShowCharge(true);
    }
    return skill;
}

void ChargeSkillSystem::EndAttack() {
    // The handle is emptied as it is read, so a second EndAttack skips this block. A cast without
    // a charge skips it too, and so never writes an agentRadius_ that is still 0.
    if (TideChargeSkill* charge = std::exchange(tideChargeSkill, nullptr)) {
        charge->isAttackAnimationEnd = true;
        NeedComponent<NavAgent>().radius = agentRadius_;
        ShowCharge(false);
    }
    BossSkillSystem::EndAttack();
}

void TideSkillSystem::Describe(Fields& fields) {
    ChargeSkillSystem::Describe(fields);
    BIND_FIELDS(fields, shield);
}

SkillSystemBase* TideSkillSystem::Init(CharacterBase* character) {
    // Taken before any charge. ShowCharge scales from this and not from the present size, so
    // repeated calls do not add up: 1 becomes 2, and stays 2 until it returns to 1.
    shieldScale_ = shield->LocalScale();
    return ChargeSkillSystem::Init(character);
}

void TideSkillSystem::ShowCharge(bool isCharging) {
    shield->SetLocalScale(isCharging ? shieldScale_ * kChargingShieldScale : shieldScale_);
}

void BullBossSkillSystem::Describe(Fields& fields) {
    ChargeSkillSystem::Describe(fields);
    BIND_FIELDS(fields, hornParticle, jumpSoundHolder);
}

SkillSystemBase* BullBossSkillSystem::Init(CharacterBase* character) {
    ShowCharge(false);
    return ChargeSkillSystem::Init(character);
}

void BullBossSkillSystem::Telegraph() {
    if (currentSkillIndex != kBullJump) return ChargeSkillSystem::Telegraph();
    if (SkillIndicator) SkillIndicator->Initialize(kBullJumpSeconds, false);
    if (jumpSoundHolder) jumpSoundHolder->PlaySound();
}

SkillBase* BullBossSkillSystem::Attack() {
    // EndAttack hides it again, for a jump that ends before its blow.
    Hide(SkillIndicator);
    return ChargeSkillSystem::Attack();
}

void BullBossSkillSystem::EndAttack() {
    Hide(SkillIndicator);
    ChargeSkillSystem::EndAttack();
}

}  // namespace game
