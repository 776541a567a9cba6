// Everything that a rewarded ad pays for in a level: the timed boosts, the wandering vendor, the boost pickups and the
// revive. One for each level scene. Its results reach the game through the static members, which outlast the scene.
#pragma once

#include "game/interface/rewards/reward_type.h"
#include "game/prelude.h"

namespace game {

class MansionRoom;
class Player;
class RewardButton;
class RewardedItem;
class RewardReaper;
class Vendor;

class RewardedManager : public Component {
public:
    static inline Handle<RewardedManager> instance;
    static inline bool isRewardedReady = false;

    // The timed boosts, and the soul keeper's doubled sale. All are neutral outside a level.
    static inline float attackMultiplier = 1, swordScaleMultiplier = 1, speedMultiplier = 1;
    static inline float soulEarningMultiplier = 1, soulCostMultiplier = 1;
    static inline bool unlimitedSoul = false, isExtraSoulEarning = false;

    // The vendor's buffs, which last until another level is built or a run is lost.
    static inline float vendorAttackMultiplier = 1, vendorAttackSpeedMultiplier = 1, vendorSwordScaleMultiplier = 1;
    // The size of the shield, whether or not it is in force.
    static inline float vendorExtraHealth = 0;
    static inline bool IsVendorExtraHealth = false;
    static inline int lastVendorLevel = 0;

    // Shows an ad, in any scene, with the game paused and silent; afterwards it runs and sounds, whatever it did
    // before. An ad that is closed early runs `skip` and then `fail`.
    static void WatchRewardAd(std::string placement, Callback success, Callback skip = {}, Callback fail = {});
    // Without `isForce`, buffs that were taken on the current level stay.
    static void ResetVendorRewards(bool isForce);

    static int FreeRevive();
    static void SetFreeRevive(int count);
    // A vendor has appeared on the current level; there is never a second.
    static bool isVendorBefore();
    static void SetIsVendorBefore(bool value);

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FrameStep() override;
    void DestroyStep() override;

    // `duration` is in seconds of game time.
    void StartBoost(RewardType type, float duration);
    void AttackRewarded(float duration);
    void SpeedRewarded(float duration);
    void UnlimitedSoul(float duration);
    void SoulEarningRewarded(float duration);
    void SoulCostRewarded(bool isOpen) { soulCostMultiplier = isOpen ? maxRewardedSoulCostMultiplier : 1; }

    // Null when the scene has no button of that type.
    RewardButton* ButtonOf(RewardType type) const;
    void OnRewardUsed(RewardButton& rewardButton);
    bool IsAllRewardsCollect() const;
    void ClearRewarded(RewardType type);
    // The pickup for a room that was just cleared; often an empty template.
    Template<RewardedItem> GetRewardedItem();
    // Empty once that boost has been taken.
    Template<RewardedItem> GetRewardedItem(RewardType type) const;

    bool IsVendorActive() const;
    // Whether a vendor came.
    bool CreateVendor(MansionRoom& room);
    void ClearVendor(const MansionRoom& room);

    // Puts a new player where the last one fell.
    void Revive();
    static void HomeBackRewarded();
    static void ResetAllTimer();

    float maxRewardedAttackMultiplier = 1, maxRewardedSpeedMultiplier = 1, maxRewardedSwordScaleMultiplier = 1;
    float maxSoulEarningMultiplier = 1, maxRewardedSoulCostMultiplier = 1;
    float maxVendorAttackMultiplier = 1, maxVendorAttackSpeedMultiplier = 1, maxVendorSwordScaleMultiplier = 1;
    Template<Player> player;
    std::vector<Handle<RewardButton>> rewardButtons;
    std::vector<Template<RewardedItem>> rewardedItems;
    Template<RewardReaper> rewardReaper;
    Template<Vendor> vendorObject;
    Handle<Vendor> currentVendor;

private:
    static void ResetBoosts();
    Template<RewardedItem> ItemOf(RewardType type) const;
};

}  // namespace game
