/*
 * Keeps the hero's health as a saved number, with a shield in front of it. Health reads the saved
 * value at each call, and Hit and Heal change it through SetHealth, so no field here holds a copy.
 * The shield is a plain field that takes damage first and is refilled by what a heal leaves over.
 */
#include "game/combat/characters/player/player_health_system.h"

#include "engine/particles/particle_system.h"
#include "engine/storage/saved_values.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/helper/helper_systems.h"
#include "game/combat/characters/player/player.h"
#include "game/interface/rewards/rewarded_manager.h"

namespace game {

REGISTER_COMPONENT(PlayerHealthSystem);

void PlayerHealthSystem::Describe(Fields& fields) {
    HealthSystemBase::Describe(fields);
    BIND_FIELDS(fields, immuneShield, healthParticle);
}

void PlayerHealthSystem::FirstFrameStep() {
    Start(TakeVendorShield());
}

Sequence PlayerHealthSystem::TakeVendorShield() {
    // The wait lets the other first-frame steps go by; the full shield then replaces whatever a
    // heal in that frame put there.
    co_await EndOfFrame();
    if (RewardedManager::IsVendorExtraHealth) extraHealth = RewardedManager::vendorExtraHealth;
}

float PlayerHealthSystem::Health() const {
    // With nothing saved yet he has his full health. A negative saved value is also corrected in
    // the store, not just in the result.
    const float saved = SavedValues::GetFloat(PlayerHealthKey, characterBase->characterStats.health);
    if (saved < 0) SavedValues::SetFloat(PlayerHealthKey, 0);
    return std::max(saved, 0.f);
}

void PlayerHealthSystem::SetHealth(float value) {
    SavedValues::SetFloat(PlayerHealthKey, std::max(value, 0.f));
}

HealthSystemBase* PlayerHealthSystem::Init(CharacterBase* character) {
    player = dynamic_cast<Player*>(character);
    return HealthSystemBase::Init(character);
}

void PlayerHealthSystem::Hit(CharacterBase* origin, Vec3, float damage, SkillScriptable* skill) {
    if (isImmune || isDeath) return;
    damage = std::ceil(damage);
    // Worked out before the shield is reduced. Damage of 7.2 counts as 8: a shield of 5 drops to 0
    // and health loses 3, while a shield of 10 drops to 2 and health is untouched.
    const float pastShield = damage - extraHealth;
    extraHealth = std::max(extraHealth - damage, 0.f);
    ShowDamage(damage, true);

    if (pastShield > 0) {
        SetHealth(Health() - pastShield);
        // Less than one point counts as death, so a remainder of 0.5 does not keep him alive. A
        // deadly hit returns without raising OnHit.
        if (Health() < 1) return DieOfHit(origin, pastShield, skill);
    }
    OnHit.Raise(damage);
}

void PlayerHealthSystem::Heal(float healthPercentage) {
    if (player->helperBase) player->helperBase->helperHealthSystem->Heal(healthPercentage);

    const float maximum = player->characterStats.health;
    // The percentage is of health and shield size together. With a maximum of 100, a shield size
    // of 50 and health at 90, a heal of 20 adds 30: health stops at 100 and 20 go to the shield.
    const float healed = Health() + FullHealth() / 100 * healthPercentage;
    SetHealth(std::min(healed, maximum));
    if (RewardedManager::IsVendorExtraHealth) {
        extraHealth = std::min(extraHealth + std::max(healed - maximum, 0.f), RewardedManager::vendorExtraHealth);
    }
    if (healthParticle) healthParticle->Play();
}

float PlayerHealthSystem::CurrentPlayerHealthPercentage() const {
    // The shield's size counts in the divisor but its remainder not in the dividend: 100 of 100
    // health with a shield size of 50 reads about 67.
    return Health() / FullHealth() * 100;
}

float PlayerHealthSystem::FullHealth() const {
    return player->characterStats.health +
           (RewardedManager::IsVendorExtraHealth ? RewardedManager::vendorExtraHealth : 0);
}

void PlayerHealthSystem::SetImmune(bool immune) {
    if (immuneShield) immune ? immuneShield->Play() : immuneShield->Stop();
    isImmune = immune;
}

Sequence PlayerHealthSystem::ImmuneCoroutine(float time) {
    SetImmune(true);
    co_await Seconds(time);
    SetImmune(false);
}

}  // namespace game
