/*
 * Takes a character from its fatal hit to its death event. The anchor and the particle are dealt
 * with while the object is intact, then the virtual Death fills the record and Die publishes it.
 */
#include "game/combat/characters/health_system_base.h"

#include "game/combat/characters/character_base.h"
#include "game/interface/overlays/ui_characters.h"

namespace game {
namespace {
constexpr float kAnchorLingerSeconds = 2;
}

void HealthSystemBase::Describe(Fields& fields) {
    BIND_FIELDS(fields, deathParticle, isImmune);
}

HealthSystemBase* HealthSystemBase::Init(CharacterBase* character) {
    characterBase = character;
    return this;
}

void HealthSystemBase::Death(CharacterBase*, float damage, SkillScriptable* skill) {
    Die({.characterBase = characterBase, .isBoss = characterBase->IsBoss(), .killSkill = skill, .damage = damage});
}

void HealthSystemBase::ShowDamage(float damage, bool isPlayerOrHelper) const {
    if (UICharacters::instance) UICharacters::instance->SetDamage(CeilToInt(damage), characterBase, isPlayerOrHelper);
}

void HealthSystemBase::DetachPosUI() const {
    if (!characterBase->posUI) return;
    // Detached first, or the anchor would go with the character's object and the last damage
    // number would lose its place.
    characterBase->posUI->Detach();
    Destroy(characterBase->posUI, kAnchorLingerSeconds);
}

void HealthSystemBase::SpawnDeathParticle() const {
    if (deathParticle && characterBase->posParticle) deathParticle.Instantiate(characterBase->posParticle->Position());
}

void HealthSystemBase::DieOfHit(CharacterBase* origin, float damage, SkillScriptable* skill) {
    DetachPosUI();
    SpawnDeathParticle();
    Death(origin, damage, skill);
}

void HealthSystemBase::Die(const DeathData& deathData) {
    // Set before the event, so a subscriber that asks IsAlive already gets false.
    isDeath = true;
    // Removal waits for the end of the frame, so subscribers can still read the character.
    Destroy(GetObject());
    characterBase->OnDeathEvent.Raise(deathData);
}

}  // namespace game
