/*
 * Makes a townsman shoot at random points, driven by his frame step and by events in his attack
 * animation. FrameStep gives the skill system a point and starts the attack; the clip's
 * "BeginAttack" event then looses the arrow, and "EndAttack" closes the attack. He aims at a
 * position and not at a character, so the attack's target is null.
 */
#include "game/world/town/archer_villager.h"

#include "engine/animation/animator.h"
#include "game/combat/characters/animation_key.h"
#include "game/combat/characters/character_base.h"
#include "game/combat/skills/lobbed_skills.h"
#include "game/combat/skills/skill_base.h"
#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/data/villager_narrative.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/town/narrative_manager.h"

namespace game {

REGISTER_COMPONENT(ArcherVillagerSkillSystem);
REGISTER_COMPONENT(ArcherVillager);

namespace {

constexpr float kDrawDelay = 0.1f;
constexpr float kAttackSpeed = 0.25f;
constexpr float kLeastPause = 1, kMostPause = 4;
constexpr int kNearestShot = 15, kFarthestShot = 60, kWidestShot = 15;

}  // namespace

// Refuses while an attack is under way or no skill is unlocked. Otherwise it triggers the
// animation and draws the bow 0.1 seconds later; the arrow itself waits for the clip event.
bool ArcherVillagerSkillSystem::BeginAttack(CharacterBase* newTarget) {
    if (isAttack || unlockedSkills.empty()) return false;
    target = newTarget;
    After(kDrawDelay, [this] { Draw(); });
    NeedComponent<ArcherVillager>().animator->SetTrigger(AnimationKey::Attack);
    return true;
}

SkillBase* ArcherVillagerSkillSystem::Attack() {
    Release();
    const Handle<SkillBase> shot = SpawnSkill();
    shot.As<ArcherVillagerArrowSkill>()->SetTarget(targetPos);
    return shot;
}

void ArcherVillager::CreationStep() {
    Townsperson::CreationStep();
    skillSystem_ = GetComponent<ArcherVillagerSkillSystem>();
    targetPos_ = GetRandomArrowTarget();
    animator->SetFloat(AnimationKey::AttackSpeed, kAttackSpeed);
    animator->OnClipEvent.Subscribe(this, &ArcherVillager::HandleClipEvent);
}

void ArcherVillager::FrameStep() {
    if (Time::Now() > lastShot_ + fireDelay_ && TutorialManager::AllDone()) {
        lastShot_ = Time::Now();
        skillSystem_->SetTargetPos(targetPos_);
        skillSystem_->BeginAttack(nullptr);
        // The skill system already has its own copy of the old point, so choosing the next one
        // here doesn't move the shot.
        targetPos_ = GetRandomArrowTarget();
        fireDelay_ = Random.Range(kLeastPause, kMostPause);
    }
    GetObject().LookAt(targetPos_.WithY(Position().y));
}

Vec3 ArcherVillager::GetRandomArrowTarget() const {
    // Ahead means along the world's z axis, not where he faces: from (2, 0, 10), 30 ahead and -5
    // aside give (-3, 0, 40).
    const int ahead = Random.Range(kNearestShot, kFarthestShot);
    const int aside = Random.Range(-kWidestShot, kWidestShot);
    return Position() + Vec3{float(aside), 0, float(ahead)};
}

const VillagerNarrative& ArcherVillager::Lines() const {
    return *NarrativeManager::Instance->ArcherVillagerNarrative;
}

void ArcherVillager::HandleClipEvent(std::string_view name) {
    if (name == "BeginAttack") skillSystem_->Attack();
    if (name == "EndAttack") skillSystem_->EndAttack();
}

}  // namespace game
