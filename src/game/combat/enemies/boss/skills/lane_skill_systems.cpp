/*
 * Lays a boss's own child telegraph on the ground for a cast and takes it back afterwards. PutDown
 * remembers its pose and detaches it, so that it stays put while the boss moves; PutBack hides it
 * and hangs it under the boss again, at the blow or at the end of the cast as until_ says.
 * Subclasses choose the indicator, its time and that moment in Telegraph.
 */
#include "game/combat/enemies/boss/skills/lane_skill_systems.h"

#include "game/combat/skills/indicator.h"
#include "game/foundation/audio/sound_holder.h"

namespace game {
namespace {

constexpr float kArcaneRingSeconds = 1;
constexpr float kArcaneCircleSeconds = 0.8f;
constexpr float kSliceSeconds = 0.44f;
constexpr float kScarecrowRingSeconds = 0.4f;
// The ring stays for as long as the scarecrow spins.
constexpr float kScarecrowRingLifetime = 3.5f;

}  // namespace

REGISTER_COMPONENT(ArcaneSkillSystem);
REGISTER_COMPONENT(FireElementalSkillSystem);
REGISTER_COMPONENT(GiantCrabSkillSystem);
REGISTER_COMPONENT(GriffinSkillSystem);
REGISTER_COMPONENT(ScarecrowSkillSystem);
REGISTER_COMPONENT(SerpentBossSkillSystem);

void LaneSkillSystem::DestroyStep() {
    // While put down it is no child of the boss, and would be left behind in the world.
    if (lane_) Destroy(lane_->GetObject());
    BossSkillSystem::DestroyStep();
}

void LaneSkillSystem::PutDown(Indicator* indicator, float seconds, Until until) {
    if (!indicator) return;
    lane_ = indicator;
    until_ = until;
    // Must be read before Detach, while the pose is still relative to the boss.
    localPose_ = indicator->GetObject().LocalPose();
    indicator->GetObject().Detach();
    indicator->Initialize(seconds, false);
}

void LaneSkillSystem::PutBack() {
    if (!lane_) return;
    // lane_ is emptied here, so EndAttack finds nothing to do if the blow has already picked the
    // telegraph up.
    Object& lane = std::exchange(lane_, nullptr)->GetObject();
    lane.SetActive(false);
    lane.SetParent(&GetObject());
    // The pose is relative to the parent, so the parent has to be set first.
    lane.SetLocalPose(localPose_);
}

SkillBase* LaneSkillSystem::Attack() {
    // until_ may date from an earlier cast; if this one put nothing down, PutBack returns at once.
    if (until_ == Until::Blow) PutBack();
    return BossSkillSystem::Attack();
}

void LaneSkillSystem::EndAttack() {
    PutBack();
    BossSkillSystem::EndAttack();
}

void ArcaneSkillSystem::Describe(Fields& fields) {
    LaneSkillSystem::Describe(fields);
    BIND_FIELDS(fields, circleIndicator);
}

void ArcaneSkillSystem::Telegraph() {
    if (currentSkillIndex == 0) IndicatorUnderBoss().Initialize(kArcaneRingSeconds, Reach(), true);
    if (currentSkillIndex == 1) PutDown(circleIndicator, kArcaneCircleSeconds, Until::Blow);
}

SkillBase* ArcaneSkillSystem::Attack() {
    // Skill 0's ring is made anew for each cast and can be destroyed. Skill 1's circle is a child
    // that later casts need again, so it is only put back.
    if (currentSkillIndex == 0) RemoveIndicator();
    return LaneSkillSystem::Attack();
}

void FireElementalSkillSystem::Describe(Fields& fields) {
    LaneSkillSystem::Describe(fields);
    BIND_FIELDS(fields, doubleSwordSoundHolder);
}

void FireElementalSkillSystem::Telegraph() {
    if (doubleSwordSoundHolder) doubleSwordSoundHolder->PlaySound();
    PutDown(SkillIndicator, kSliceSeconds, Until::Blow);
}

void ScarecrowSkillSystem::Describe(Fields& fields) {
    LaneSkillSystem::Describe(fields);
    BIND_FIELDS(fields, squareIndicator);
}

void ScarecrowSkillSystem::Telegraph() {
    if (currentSkillIndex == 0)
        IndicatorUnderBoss().Initialize(kScarecrowRingSeconds, Reach(), true, kScarecrowRingLifetime);
    if (currentSkillIndex == 1) PutDown(squareIndicator, kSliceSeconds, Until::Blow);
}

}  // namespace game
