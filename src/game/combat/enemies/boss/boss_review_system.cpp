/*
 * Plays a boss's show attack on a set that is separated from the boss. Init must come first, since
 * it stores the boss and finds the set with its dummy and camera position. BeginReview starts the
 * clip, CastReviewSkill fires at the dummy, EndReviewAnimation stops the effects and EndReview
 * hands control back to BossReviewManager. Derived systems change just the cast.
 */
#include "game/combat/enemies/boss/boss_review_system.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/enemies/boss/boss.h"
#include "game/combat/enemies/boss/boss_review_manager.h"
#include "game/combat/skills/skill_base.h"
#include "game/foundation/audio/sound_holder.h"

namespace game {

REGISTER_COMPONENT(BossReviewObjects);
REGISTER_COMPONENT(BossReviewSystem);
REGISTER_COMPONENT(BeholderReviewSystem);
REGISTER_COMPONENT(QueenOfPainReviewSystem);

void BossReviewObjects::Describe(Fields& fields) {
    BIND_FIELDS(fields, CameraPosition, emptyCharacter);
}

void BossReviewObjects::CreationStep() {
    // A camera that was left there to frame the shot would take over the picture.
    if (auto* aid = CameraPosition->GetComponentInChildren<Camera>()) aid->GetObject().SetActive(false);
}

void BossReviewSystem::Describe(Fields& fields) {
    BIND_FIELDS(fields, reviewSkill, attackParticles, attackSound, isParticleSetActive);
}

void BossReviewSystem::DestroyStep() {
    // Once detached, the set is no longer a child of the boss and would outlive it.
    if (bossReviewObjects) Destroy(bossReviewObjects->GetObject());
}

BossReviewSystem* BossReviewSystem::Init(Boss* owner) {
    boss = owner;
    bossReviewObjects = GetComponentInChildren<BossReviewObjects>();
    // The set is looked up among the children, so it can be detached only afterwards. From then on
    // the boss's turn to the camera does not swing the viewpoint and dummy around with it.
    bossReviewObjects->GetObject().Detach();
    return this;
}

void BossReviewSystem::BeginReview() const {
    boss->animationSystemBase->ReviewAnimation();
}

void BossReviewSystem::CastReviewSkill() {
    SetParticlesPlaying(true);
    if (attackSound) attackSound->PlaySound();
    // Effects and sound play even for a boss that has no review skill.
    if (!reviewSkill) return;
    const Handle<SkillBase> skill = CopySkill();
    // The copy has to know its owner and target before StartSkill launches it.
    AimAtDummy(*skill);
    skill->StartSkill(bossReviewObjects->emptyCharacter->Position());
}

void BossReviewSystem::EndReviewAnimation() const {
    SetParticlesPlaying(false);
    if (attackSound) attackSound->FadeOutStopSound();
}

void BossReviewSystem::EndReview() const {
    // The manager may already be gone when the clip ends.
    if (BossReviewManager::instance) BossReviewManager::instance->EndReview(boss);
}

Handle<SkillBase> BossReviewSystem::CopySkill() const {
    return reviewSkill->skill.Instantiate(&GetObject());
}

void BossReviewSystem::AimAtDummy(SkillBase& skill) const {
    skill.Init(boss, reviewSkill, 0, bossReviewObjects->emptyCharacter);
}

void BossReviewSystem::SetParticlesPlaying(bool isPlaying) const {
    for (const Handle<ParticleSystem>& effect : attackParticles) {
        if (isParticleSetActive) {
            effect->GetObject().SetActive(isPlaying);
        } else if (isPlaying) {
            effect->Play();
        } else {
            effect->Stop();
        }
    }
}

void BeholderReviewSystem::Describe(Fields& fields) {
    BossReviewSystem::Describe(fields);
    BIND_FIELDS(fields, littleEyes);
}

void BeholderReviewSystem::CastReviewSkill() {
    for (const Handle<Object>& eye : littleEyes) {
        const Handle<SkillBase> skill = CopySkill();
        // The skill launches itself inside Init, so it must be at the eye before AimAtDummy; that
        // is also why StartSkill is not called here.
        skill->SetPosition(eye->Position());
        AimAtDummy(*skill);
    }
}

void QueenOfPainReviewSystem::Describe(Fields& fields) {
    BossReviewSystem::Describe(fields);
    BIND_FIELDS(fields, hitParticles);
}

void QueenOfPainReviewSystem::CastReviewSkill() {
    // With three effects, casts one to three show them in order, and a fourth only raises the
    // count. The base cast is not called, so no skill is copied and attackParticles are not
    // started.
    if (attackCount < hitParticles.size()) hitParticles[attackCount]->SetActive(true);
    ++attackCount;
}

}  // namespace game
