// The area below a strip of pets or items, where the one that is looked at is unlocked or put to use. What there is to
// do with an owned one lies inside `UnlockGroup`, and every way of getting one inside `LockGroup`.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

class OfferDetail : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    virtual void SetUI() = 0;
    virtual void OnSelectButtonTap() = 0;
    virtual void OnUnlockButtonTap() = 0;
    virtual void OnRewardedButtonTap() = 0;

    Handle<Object> UnlockGroup, SelectedImage;
    Handle<Object> LockGroup, UnlockButtonGroup, CurrnecyNotEnoughImage, RewardedButtonGroup, ReachLevelGroup;
    Handle<Button> SelectButton, UnlockButton, RewardedButton;
    Handle<Text> LegendaryRewardedWatchText, ReachLevelText, UnlockAmountText, BuyText;

protected:
    // Stores the gold as it is, which makes every button that listens to it look again.
    static void RefreshListeners();

    // From the first call on, a change of the gold runs `SetUI`.
    void FollowGold();
    void ShowOwnership(bool isUnlocked, bool isInUse) const;
    void ShowPrice(float price) const;
    // Puts the level that must be reached in the place of the gold and ad buttons.
    void ShowRequiredLevel(int level) const;
};

}  // namespace game
