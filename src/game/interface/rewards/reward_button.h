// The HUD's button for one timed boost. It appears once the boost's pickup has been collected, starts the boost for a
// free use or an ad, and then cools down. All of its state is saved as it changes, so a boost outlasts a level change.
#pragma once

#include "engine/ui/widgets.h"
#include "game/foundation/saves/saved.h"
#include "game/interface/rewards/reward_type.h"
#include "game/prelude.h"

namespace game {

class RewardButton : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;
    void DisableStep() override { DoKillAll(); }

    // One frame of its timer. The manager calls it, so that it counts on with the boost while the HUD is hidden.
    void Tick();

    // A tap on either of its two buttons.
    void Use();
    void RewardedSuccess(bool isRewarded);
    // Another boost has started.
    void OtherUsed();
    // Its pickup was collected, which also brings a free use.
    void SetTaken();
    void SetTime(float seconds);
    // Ends the panels' slides where they were going.
    void DoKillAll();

    int FreeCount() const { return SavedInt(Key("FreeRewardedCount_")).Get(); }
    void SetFreeCount(int count);
    // The scene was left in a way after which a running boost goes on.
    bool IsLevelChanged() const { return SavedFlag(Key("IsLevelChange_")).Get(); }
    void SetIsLevelChanged(bool value) { SavedFlag(Key("IsLevelChange_")).Set(value); }
    // The length of the running period, boost or cooldown, and how much of it has passed.
    float currentCooldown() const { return SavedFloat(Key("CurrentCooldown_")).Get(); }
    void SetCurrentCooldown(float seconds) { SavedFloat(Key("CurrentCooldown_")).Set(seconds); }
    float currentTime() const { return SavedFloat(Key("CurrentTime_")).Get(); }
    void SetCurrentTime(float seconds) { SavedFloat(Key("CurrentTime_")).Set(seconds); }
    // The boost is running.
    bool isUsed() const { return SavedFlag(Key("IsUsed_")).Get(); }
    void SetIsUsed(bool value) { SavedFlag(Key("IsUsed_")).Set(value); }
    bool isCooldown() const { return SavedFlag(Key("isCooldown_")).Get(); }
    void SetIsCooldown(bool value) { SavedFlag(Key("isCooldown_")).Set(value); }
    bool IsTaken() const { return SavedFlag(Key("IsTakenRewarded_")).Get(); }
    void SetIsTaken(bool value) { SavedFlag(Key("IsTakenRewarded_")).Set(value); }
    bool IsUsedBefore() const { return SavedFlag(Key("IsUsedRewarded_")).Get(); }
    void SetIsUsedBefore(bool value) { SavedFlag(Key("IsUsedRewarded_")).Set(value); }
    // Neither running nor cooling down.
    bool IsIdle() const { return !isUsed() && !isCooldown(); }

    // At every start of the boost; and at every start but its very first, which makes the others wait.
    Event<RewardButton&> OnUsed, OnRewardedUsed;

    RewardType rewardType{};
    // Both lie on `buttonPanel`, and exactly one is shown.
    Handle<Button> btn_use, btn_freeUse;
    Handle<Text> txt_timer, txt_freeCount;
    Handle<Object> buttonPanel, timerPanel, appearPos, disappearPos;
    float otherUsedCooldown = 0, cooldown = 0, powerupDuration = 0;
    // Its pickup has been dropped in this scene.
    bool isDropped = false;
    bool isInactive = false;

private:
    std::string Key(std::string_view prefix) const { return std::string(prefix).append(EnumName(rewardType)); }
    void ResumeOrEndBoost();
    void BeginCooldown(float seconds);
    void ShowFreeCount();
    void ShowReady(bool isReady);
    Vec3 PlaceFor(bool isInView) const;
    Tween Slide(Object& panel, bool isInView);

    Handle<Object> glow_;
    // The shade over a button that cannot be used, and the ring around a running boost; both run down with the time.
    Handle<Image> disablePanel_, timerRing_;
    Tween glowSequence_;
    bool hasStarted_ = false;
};

}  // namespace game
