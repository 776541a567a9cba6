/*
 * Probes ahead of the arrow with several rays and strikes each enemy at most once. `Meets` deals
 * the strikes itself and answers false to keep the arrow flying, while the length of `hitsBefore_`
 * is what `IsSpent` compares with `piercingCount`.
 */
#include "game/combat/skills/piercing_archer_skill.h"

#include "engine/physics/physics.h"
#include "game/combat/characters/character_base.h"
#include "game/combat/characters/tags.h"

namespace game {
namespace {

constexpr float kLifetime = 2;

}  // namespace

REGISTER_COMPONENT(PiercingArcherSkill);

void PiercingArcherSkill::Describe(Fields& fields) {
    StraightSkill::Describe(fields);
    BIND_FIELDS(fields, speed, piercingCount, rayOrigins);
}

void PiercingArcherSkill::Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage,
                               CharacterBase* casterTarget) {
    StraightSkill::Init(caster, entry, strikeDamage, casterTarget);
    GetObject().Detach();
}

void PiercingArcherSkill::SetTarget(Vec3 pos, bool isDir) {
    // A direction is taken as given, neither levelled nor normalised. A point is reduced to a
    // level unit vector: from (0, 1, 0) to (3, 0, 4) gives (0.6, 0, 0.8).
    dir = isDir ? pos : (pos - Position()).Flat().Normalized();
}

Sequence PiercingArcherSkill::AttackCoroutine() {
    co_await FlyStraight({.start = NextPhysicsStep(), .speed = speed, .seconds = kLifetime, .isFacingAhead = true});
    EndSkill();
}

bool PiercingArcherSkill::Meets(float length) {
    for (const Handle<Object>& rayOrigin : rayOrigins) {
        const std::optional<RayHit> hit = Raycast(rayOrigin->Position(), dir, length);
        if (!hit || !hit->collider->HasTag(Tag::Enemy)) continue;
        CharacterBase* victim = hit->collider->GetComponent<CharacterBase>();
        // Neighbouring rays, and the same ray in later frames, can meet one body again; without
        // the list it would be struck each time and use up the count.
        if (!victim || IsListed(hitsBefore_, victim)) continue;
        hitsBefore_.emplace_back(victim);
        StrikeFromHere().Hit(victim);
    }
    return false;
}

}  // namespace game
