// The detail area of an equipment catalogue. An item is unlocked for gold, for one ad or, when it is legendary, for
// several, and is equipped at once.
#pragma once

#include "game/combat/characters/item_type.h"
#include "game/interface/shops/offer_detail.h"

namespace game {

struct ItemData;

// The equipped armour's or sword's id; 0 for any other type.
int GetTypesCurrentId(ItemType type);
// "1/3": the ads watched for a legendary item, and those it takes.
std::string DescribeWatchCount(const ItemData& item);

class BlacksmithButtonGroupController : public OfferDetail {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    // No item stands for one that is coming soon.
    void Initialize(ItemData* item);
    void SetUI() override;
    void OnSelectButtonTap() override;
    void OnUnlockButtonTap() override;
    void OnRewardedButtonTap() override;

    Asset<ItemData> itemData;
    Handle<Object> RewardedWatchCountGroup, ComingSoonGroup;
    Handle<Button> WatchCountButton;
};

}  // namespace game
