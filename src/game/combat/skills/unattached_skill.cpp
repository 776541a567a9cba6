/*
 * Sends a skill off on its own: `Init` detaches it from the caster and plays its start sound, and
 * `Advance` moves it one step at a time. The derived skills differ only in how they treat their
 * particle effect.
 */
#include "game/combat/skills/unattached_skill.h"

#include "engine/particles/particle_system.h"
#include "game/foundation/audio/sound_holder.h"

namespace game {

REGISTER_COMPONENT(UnattachedSkill);
REGISTER_COMPONENT(ShamanAttackSkill);
REGISTER_COMPONENT(VampireBatSkill);

void UnattachedSkill::Describe(Fields& fields) {
    SkillBase::Describe(fields);
    BIND_FIELDS(fields, speed, delay, destroyDelay, LoopSound, StartSound);
}

void UnattachedSkill::Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage,
                           CharacterBase* casterTarget) {
    SkillBase::Init(caster, entry, strikeDamage, casterTarget);
    isPlayer = IsCastByPlayer();
    GetObject().Detach();
    PlayIfSet(StartSound);
}

void UnattachedSkill::Advance() {
    // The time factor is 1 for a frame of nominal length and 2 for one twice as long, so the
    // distance covered in a second does not depend on the frame rate. `Rotation()` turns `speed`
    // from the skill's axes into the world's.
    SetPosition(Position() + Rotation() * speed * (Time::Delta() * Time::kFramesPerSecond));
}

void ShamanAttackSkill::Describe(Fields& fields) {
    UnattachedSkill::Describe(fields);
    BIND_FIELDS(fields, particle);
}

void ShamanAttackSkill::Advance() {
    // Moves first, so that the effect is turned from the new position.
    UnattachedSkill::Advance();
    particle->LookAt(Position() + speed);
}

void VampireBatSkill::Describe(Fields& fields) {
    UnattachedSkill::Describe(fields);
    BIND_FIELDS(fields, batParticle);
}

void VampireBatSkill::Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage,
                           CharacterBase* casterTarget) {
    ParticleSystem::Release(*batParticle);
    UnattachedSkill::Init(caster, entry, strikeDamage, casterTarget);
}

}  // namespace game
