/*
 * Deals damage through zones on the boss itself, so Attack often returns null where other bosses
 * return a skill object. Telegraph starts the indicators, Attack arms or strikes a zone, and
 * EndAttack hides the indicators. The Hydra's zones stay armed until EndAttack, while a zone
 * strike by the other two hits whoever is listed at that moment. Those two also count their Attack
 * calls, since one cast can bring several.
 */
#include "game/combat/enemies/boss/skills/zone_skill_systems.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/skills/effect_range.h"
#include "game/combat/skills/indicator.h"
#include "game/combat/skills/skill_base.h"
#include "game/combat/skills/static_effect_range.h"
#include "game/foundation/audio/sound_holder.h"

namespace game {
namespace {

constexpr float kBreathSeconds = 0.9f;

constexpr int kMageThrow = 1;
constexpr size_t kThrowZone = 0, kRingZone = 1;
constexpr float kInnerRingSeconds = 1;
constexpr float kOuterRingSeconds = 0.4f;
constexpr float kThrowSeconds = 1.45f;

constexpr int kQueenLashes = 1;
constexpr float kConeSeconds = 0.8f;
constexpr std::array kLashSeconds = {0.55f, 1.1f, 1.4f};

void TrackPlayerSide(EffectRange& zone) {
    zone.AddEnemyType<Player>();
    zone.AddEnemyType<HelperBase>();
}

// The list and the damage are both read at the call, so each blow of a cast has its own victims
// and its own damage.
void StrikeZone(SkillSystemBase& caster, EffectRange& zone) {
    Strike{caster.characterBase, caster.Position(), caster.CalculateDamage()}.HitAll(zone.GetList());
}

}  // namespace

REGISTER_COMPONENT(HydraSkillSystem);
REGISTER_COMPONENT(DeathMageSkillSystem);
REGISTER_COMPONENT(QueenOfPainSkillSystem);

void HydraSkillSystem::Describe(Fields& fields) {
    BossSkillSystem::Describe(fields);
    BIND_FIELDS(fields, fireSound);
}

void HydraSkillSystem::CreationStep() {
    staticEffectRanges = GetComponentsInChildren<StaticEffectRangeContinues>();
}

void HydraSkillSystem::DestroyStep() {
    // Covers a Hydra destroyed in mid-breath, whose sound would otherwise depend on EndAttack
    // being called.
    if (fireSound) fireSound->FadeOutStopSound();
}

void HydraSkillSystem::Telegraph() {
    if (SkillIndicator) SkillIndicator->Initialize(kBreathSeconds, false);
}

SkillBase* HydraSkillSystem::Attack() {
    if (fireSound) fireSound->PlaySound();
    for (const auto& zone : staticEffectRanges) {
        zone->SetActive(true, characterBase, &CurrentSkill(), CalculateDamage());
        // A zone notices only those who enter it while it is armed, so the breath has to arrive anew.
        zone->NeedComponent<Collider>().RestartContacts();
    }
    return nullptr;
}

void HydraSkillSystem::EndAttack() {
    // Outside a cast there is nothing to undo, and the base EndAttack is skipped as well.
    if (!isAttack) return;
    Hide(SkillIndicator);
    if (fireSound) fireSound->FadeOutStopSound();
    for (const auto& zone : staticEffectRanges) zone->SetActive(false);
    BossSkillSystem::EndAttack();
}

void DeathMageSkillSystem::Describe(Fields& fields) {
    BossSkillSystem::Describe(fields);
    BIND_FIELDS(fields, effectRanges, expandIndicator, expand2Indicator, throwIndicator, sphereCollider);
    BIND_FIELDS(fields, throwParticle, expand2StartSize, expand1ColliderRadius, expand2ColliderRadius);
}

void DeathMageSkillSystem::FirstFrameStep() {
    // The zones need their target types before the first strike reads their lists.
    for (const Handle<EffectRange>& zone : effectRanges) TrackPlayerSide(*zone);
}

void DeathMageSkillSystem::Telegraph() {
    if (currentSkillIndex == kMageThrow) return throwIndicator->Initialize(kThrowSeconds, false);
    expandIndicator->Initialize(kInnerRingSeconds, false);
    // The outer ring grows in two steps. With the default start size it goes from 0 to 0.45 during
    // the inner ring's second, then Attack takes it from 0.45 to full size in 0.4 seconds.
    expand2Indicator->Initialize(kInnerRingSeconds, Vec3::Zero(), Vec3::One() * expand2StartSize, false);
}

SkillBase* DeathMageSkillSystem::Attack() {
    if (currentSkillIndex == kMageThrow) {
        StrikeZone(*this, *effectRanges[kThrowZone]);
        if (throwParticle) throwParticle->Play();
        return nullptr;
    }
    // Skill 0 calls Attack twice. The first call moves the index to 1, sets the sphere to the wide
    // radius (24.9 by default) and returns the close skill object. The second puts the index back
    // to 0 and the radius to 10.95, strikes the ring's zone and returns null.
    if (rotateSkillPartIndex == 0) {
        rotateSkillPartIndex = 1;
        expand2Indicator->Initialize(kOuterRingSeconds, Vec3::One() * expand2StartSize, Vec3::One(), false);
        sphereCollider->SetRadius(expand2ColliderRadius);
        return BossSkillSystem::Attack();
    }
    rotateSkillPartIndex = 0;
    sphereCollider->SetRadius(expand1ColliderRadius);
    StrikeZone(*this, *effectRanges[kRingZone]);
    return nullptr;
}

void DeathMageSkillSystem::EndAttack() {
    // All three are hidden whichever skill was cast, so a cast cut short leaves no ring behind.
    for (const Indicator* indicator : {expand2Indicator, expandIndicator, throwIndicator}) Hide(indicator);
    BossSkillSystem::EndAttack();
}

void QueenOfPainSkillSystem::Describe(Fields& fields) {
    BossSkillSystem::Describe(fields);
    BIND_FIELDS(fields, effectRange, hitParticles, squareIndicators, coneIndicator);
}

void QueenOfPainSkillSystem::FirstFrameStep() {
    TrackPlayerSide(*effectRange);
    for (const Handle<Object>& effect : hitParticles) effect->SetActive(false);
}

void QueenOfPainSkillSystem::Telegraph() {
    if (currentSkillIndex != kQueenLashes) return coneIndicator->Initialize(kConeSeconds, false);
    // The three start together and fill at 0.55, 1.1 and 1.4 seconds, which leaves gaps of 0.55
    // and 0.3 seconds between the lashes' warnings.
    for (size_t i = 0; i < kLashSeconds.size(); ++i) squareIndicators[i]->Initialize(kLashSeconds[i], false);
}

SkillBase* QueenOfPainSkillSystem::Attack() {
    if (currentSkillIndex != kQueenLashes) return BossSkillSystem::Attack();
    // From here lash is the index of this blow and attackCount the number of blows so far. With
    // three hitParticles, lashes 0 and 1 hide their own squares; at lash 2 the count is 3, so the
    // last square stays until EndAttack. A lash past the end of hitParticles shows no effect but
    // still strikes.
    const size_t lash = attackCount++;
    if (lash < hitParticles.size()) hitParticles[lash]->SetActive(true);
    if (attackCount < hitParticles.size() && lash < squareIndicators.size()) Hide(squareIndicators[lash]);
    StrikeZone(*this, *effectRange);
    return nullptr;
}

void QueenOfPainSkillSystem::EndAttack() {
    // Without this the next cast would begin past lash 0 and show the wrong effects.
    attackCount = 0;
    for (const Indicator* square : squareIndicators) Hide(square);
    Hide(coneIndicator);
    for (const Handle<Object>& effect : hitParticles) effect->SetActive(false);
    BossSkillSystem::EndAttack();
}

}  // namespace game
