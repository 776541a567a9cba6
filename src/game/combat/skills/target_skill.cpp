/*
 * Aims a shot once, in `Init`, and lets `FlyStraight` carry it until `Meets` reports an enemy or
 * the ground, or five seconds run out. Both endings lead to the same burst and the end of the
 * skill.
 */
#include "game/combat/skills/target_skill.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "game/combat/characters/character_base.h"
#include "game/combat/characters/tags.h"

namespace game {
namespace {

constexpr float kLifetime = 5;
constexpr float kBlindSlope = 0.5f;
constexpr float kLargestPetShot = 2;

}  // namespace

REGISTER_COMPONENT(TargetSkill);

void TargetSkill::Describe(Fields& fields) {
    StraightSkill::Describe(fields);
    BIND_FIELDS(fields, speed, particle);
}

void TargetSkill::Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) {
    StraightSkill::Init(caster, entry, strikeDamage, casterTarget);
    GetObject().Detach();
    // Without a target it drops half a unit for each unit forward, about 27 degrees below the
    // forward axis.
    dir = (target ? target->posParticle->Position() - Position() : Forward() - GetObject().Up() * kBlindSlope)
              .Normalized();
    GrowWithPet(kLargestPetShot);
}

void TargetSkill::BeginHit() {
    if (particle) ParticleSystem::Release(*particle);
    StraightSkill::BeginHit();
}

Sequence TargetSkill::AttackCoroutine() {
    co_await FlyStraight({.start = EndOfFrame(), .speed = speed, .seconds = kLifetime});
    BeginHit();
    EndSkill();
}

bool TargetSkill::Meets(float length) {
    // The ray starts where the move ended and reaches one step's length ahead. Only the hit it
    // returns is judged, and one with any other tag lets the shot fly on.
    const std::optional<RayHit> hit = Raycast(Position(), dir, length);
    return hit && (hit->collider->HasTag(Tag::Enemy) || hit->collider->HasTag(Tag::Ground));
}

}  // namespace game
