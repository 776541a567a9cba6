/*
 * Turns a collected pickup into a taken reward button, with a tutorial in between while some
 * rewards are still uncollected.
 */
#include "game/world/pickups/rewarded_item.h"

#include "engine/ui/button.h"
#include "game/interface/rewards/reward_button.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/pickups/flying_pickup.h"

namespace game {

REGISTER_COMPONENT(RewardedItem);

void RewardedItem::Describe(Fields& fields) {
    FlyingPickup::Describe(fields);
    BIND_FIELDS(fields, type);
}

// A forced pickup flies on landing. Otherwise Settle leaves it takeable until something calls
// Magnet, and LosePlayer returns it to that state if a flight breaks off.
void RewardedItem::Jump(Vec3 origin, Vec3 targetPos, bool isForceMagnet) {
    JumpOut(origin, targetPos, {this, isForceMagnet ? &RewardedItem::FlyAtOnce : &RewardedItem::Settle});
}

void RewardedItem::Arrive() {
    PlayPickupFeedback();
    Destroy(GetObject());
    RewardButton* button = RewardedManager::instance->ButtonOf(type);
    // A type without a button grants nothing, though the pickup is already used up.
    if (!button) return;
    if (RewardedManager::instance->IsAllRewardsCollect() || !TutorialManager::instance) return button->SetTaken();
    // The explanation outlasts the pickup.
    const Callback grant(button, [button] {
        button->SetTaken();
        TutorialManager::instance->RewardedTutorial2(*button, {});
    });
    TutorialManager::instance->RewardedTutorial(type, grant);
}

}  // namespace game
