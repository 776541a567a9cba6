/*
 * Turns contacts with a zone's collider into hits while the zone is armed. Both kinds of zone
 * filter a contact through `VictimOf` and deal damage through `Strike`, using the attacker, skill
 * and damage stored at arming. One strikes at the moment of entry. The other only records who is
 * inside and strikes the whole list from `FrameStep`.
 */
#include "game/combat/skills/static_effect_range.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/combat/characters/character_base.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/tags.h"
#include "game/combat/skills/skill_scriptable.h"

namespace game {

REGISTER_COMPONENT(StaticEffectRange);
REGISTER_COMPONENT(StaticEffectRangeContinues);

void DamageZone::SetActive(bool isArmed, CharacterBase* attacker, SkillScriptable* skill, float hitDamage) {
    if (isArmed) {
        characterBase = attacker;
        skillScriptable = skill;
        damage = hitDamage;
    }
    // Goes through the virtual overload, so a continuous zone also updates its list and particles.
    // Disarming leaves the stored attacker, skill and damage as they were.
    SetActive(isArmed);
}

HealthSystemBase* DamageZone::VictimOf(Collider& other) const {
    const bool isTarget = other.HasTag(Tag::Player) || other.HasTag(Tag::Enemy);
    return isActive && isTarget ? other.GetComponent<HealthSystemBase>() : nullptr;
}

void DamageZone::Strike(HealthSystemBase& victim) const {
    victim.Hit(characterBase, Position(), damage, skillScriptable);
}

void StaticEffectRange::ContactBegan(Collider& other) {
    if (HealthSystemBase* victim = VictimOf(other)) Strike(*victim);
}

void StaticEffectRangeContinues::Describe(Fields& fields) {
    BIND_FIELDS(fields, particleSystem);
}

void StaticEffectRangeContinues::ContactBegan(Collider& other) {
    HealthSystemBase* victim = VictimOf(other);
    // Several contacts with one victim make one entry, so it takes one hit a tick.
    if (victim && std::ranges::count(healthSystemBases_, victim, &Handle<HealthSystemBase>::Get) == 0) {
        healthSystemBases_.emplace_back(victim);
    }
}

void StaticEffectRangeContinues::ContactEnded(Collider& other) {
    std::erase(healthSystemBases_, VictimOf(other));
}

void StaticEffectRangeContinues::FrameStep() {
    // With `secondPerDamage` 0.5 and a tick at 10.0, the next falls on the first frame later than
    // 10.5. The clock restarts even when nobody is inside, so a newcomer may wait up to a full
    // interval.
    if (!isActive || !skillScriptable || Time::Now() <= lastDamage_ + skillScriptable->secondPerDamage) return;
    lastDamage_ = Time::Now();
    std::erase_if(healthSystemBases_,
                  [](HealthSystemBase* victim) { return !victim || victim->isDeath || !victim->IsLive(); });
    // A death may switch the zone off, which empties the list.
    for (const Handle<HealthSystemBase>& victim : std::vector(healthSystemBases_)) Strike(*victim);
}

void StaticEffectRangeContinues::SetActive(bool isArmed) {
    DamageZone::SetActive(isArmed);
    // Whoever is still inside is listed again only after a new `ContactBegan`.
    if (!isArmed) healthSystemBases_.clear();
    if (particleSystem) isArmed ? particleSystem->Play() : particleSystem->Stop();
}

}  // namespace game
