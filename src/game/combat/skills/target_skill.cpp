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
    SkillBase::Describe(fields);
    BIND_FIELDS(fields, speed, particle);
}

void TargetSkill::Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) {
    SkillBase::Init(caster, entry, strikeDamage, casterTarget);
    GetObject().Detach();
    dir = (target ? target->posParticle->Position() - Position() : Forward() - GetObject().Up() * kBlindSlope)
              .Normalized();
    GrowWithPet(kLargestPetShot);
}

void TargetSkill::BeginHit() {
    if (particle) ParticleSystem::Release(*particle);
    SkillBase::BeginHit();
}

Sequence TargetSkill::AttackCoroutine() {
    co_await EndOfFrame();
    for (float clock = 0; clock < kLifetime;) {
        const float step = speed * Time::Delta();
        SetPosition(MoveTowards(Position(), Position() + dir, step));
        const std::optional<RayHit> hit = Raycast(Position(), dir, step);
        if (hit && (hit->collider->HasTag(Tag::Enemy) || hit->collider->HasTag(Tag::Ground))) break;
        clock += Time::Delta();
        co_await NextFrame();
    }
    BeginHit();
    EndSkill();
}

}  // namespace game
