// The catalogue of alternative swords and armours. It serves only the separated blacksmith screen, which
// RemoteData switches off.
#pragma once

#include "engine/ui/sprite.h"
#include "game/combat/characters/item_type.h"
#include "game/prelude.h"

namespace game {

enum class ItemRareType { Common, Uncommon, Magic, Rare, Epic, Legendary, Mythic };

struct ItemData {
    void Describe(Fields& fields);

    bool isDefault() const { return Id == 1; }
    bool IsUnlock() const;
    void SetIsUnlock(bool value) const;
    // Unlike a pet's, this goes by the chosen island, not the highest.
    bool IsReqiredLevelReach() const;
    int LegendaryRewardWatchCount() const;
    void SetLegendaryRewardWatchCount(int count) const;
    bool IsWarningClick() const;
    void SetIsWarningClick(bool value) const;

    ItemType itemType{};
    int Id = 1;
    ItemRareType itemRareType{};
    int EffectIncreasePercantage = 0;
    int UnlockLevelAmount = 0;
    int UnlockCurrencyAmount = 0;
    bool IsUnlockWithReward = false;
    bool IsLegendaryItem = false;
    int RewardCountToUnlock = 0;
    Sprite ItemImage;
};

class ItemManager : public Component {
public:
    static inline Handle<ItemManager> Instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;
    // 0 for an item that is not listed.
    int GetItemPercentage(ItemType itemType, int itemID) const;

    std::vector<Asset<ItemData>> ItemDatas;
};

}  // namespace game
