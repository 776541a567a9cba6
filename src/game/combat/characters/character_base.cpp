/*
 * Links a character to the systems on its own object and keeps track of the fighting room it
 * stands in. Creation finds each system and stores the handle that its Init returns; the alive
 * check then relies on the health system found there.
 */
#include "game/combat/characters/character_base.h"

#include "engine/physics/collider.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/attack_system_base.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/tags.h"
#include "game/combat/skills/effect_range.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/rooms/mansion_trigger_area.h"

namespace game {

REGISTER_COMPONENT(EmptyCharacter);

void CharacterBase::Describe(Fields& fields) {
    BIND_FIELDS(fields, posUI, posParticle);
}

void CharacterBase::CreationStep() {
    BindSystems();
    effectRange = GetComponentInChildren<EffectRange>();
}

bool CharacterBase::IsAlive() const {
    return healthSystemBase && !healthSystemBase->isDeath;
}

// A missing component leaves its handle empty, so an object may carry only some of these systems.
void CharacterBase::BindSystems() {
    if (auto* animation = GetComponent<AnimationSystemBase>()) animationSystemBase = animation->Init(this);
    if (auto* attack = GetComponent<AttackSystemBase>()) attackSystemBase = attack->Init(this);
    if (auto* health = GetComponent<HealthSystemBase>()) healthSystemBase = health->Init(this);
}

void CharacterBase::TrackRoom(Collider& other) {
    if (&other.GetObject() == currentMansionRoomObject || !other.HasTag(Tag::TriggerArea)) return;
    const auto* area = other.GetComponent<MansionTriggerArea>();
    // A trigger that fails here leaves the last room in place; nothing in this method clears it.
    if (!area || !area->CheckGeneralRoom()) return;
    currentMansionRoomObject = &other.GetObject();
    currentMansionRoom = area->mansionRoom;
}

}  // namespace game
