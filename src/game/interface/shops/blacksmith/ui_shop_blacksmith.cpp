/*
 * Supplies the equipment side of an upgrade row: level, cost, gain, names and events, while
 * UIShopContent provides the common frame. Levels are stored per slot in DataManager and figures
 * come from Balance(). Slot() folds sword1 into sword, so those two rows share one level, name and
 * picture.
 */
#include "game/interface/shops/blacksmith/ui_shop_blacksmith.h"

#include "game/combat/characters/player/item.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_items.h"
#include "game/foundation/data/upgrade_data.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/text/number_format.h"
#include "game/services/upl_event_const_table.h"

namespace game {

REGISTER_COMPONENT(UIShopContentBlacksmith);
REGISTER_COMPONENT(UIShopControllerBlacksmith);

namespace {

struct Piece {
    std::string_view nameKey;
    EventName purchase;
};

// Ties a slot to its name text and its purchase event. Swords, and any type not listed, fall to
// the weapon entry.
Piece PieceOf(ItemType slot) {
    switch (slot) {
        case ItemType::armor: return {"shop_black_armor", UplEventConstTable::shop_black_armor};
        case ItemType::helmet: return {"shop_black_helmet", UplEventConstTable::shop_black_helmet};
        case ItemType::boots: return {"shop_black_boots", UplEventConstTable::shop_black_boots};
        default: return {"shop_black_weapon", UplEventConstTable::shop_black_weapon};
    }
}

}  // namespace

void UIShopContentBlacksmith::Describe(Fields& fields) {
    UIShopContent::Describe(fields);
    BIND_FIELDS(fields, itemType, portraits_);
}

void UIShopContentBlacksmith::EnableStep() {
    Start(RefreshNextFrame());
}

Sequence UIShopContentBlacksmith::RefreshNextFrame() {
    // Lets the rest of the frame in which the row was switched on finish before the row reads
    // levels and the hero's equipment.
    co_await NextFrame();
    SetButtons();
    SetInfo();
}

void UIShopContentBlacksmith::SetInfo() {
    UIShopContent::SetInfo();
    // Without a hero in the scene the icon keeps its present picture.
    if (!Player::Instance) return;
    for (const Item* worn : Player::Instance->playerItems->Items) {
        // The shape is appended to the prefix: "sword_" with shape 3 would name "sword_3".
        if (worn->type == Slot()) icon->sprite = Sprite(Concat(portraits_, worn->Shape()));
    }
}

int UIShopContentBlacksmith::GetLevel() const {
    return DataManager::ItemLevel(Slot());
}

int UIShopContentBlacksmith::GetMaxLevel() const {
    return UpgradeManager::instance->upgradeData->maxEquipmentUpgrade;
}

float UIShopContentBlacksmith::GetUpgradeCost() const {
    return Balance().GetArmorUpgradeCost(GetLevel(), itemType);
}

void UIShopContentBlacksmith::SetTexts() {
    contentNameText->text = Localize(PieceOf(Slot()).nameKey);
}

void UIShopContentBlacksmith::UpgradeLevel() {
    // Saved before the outfit is updated, so that the update finds the new level.
    DataManager::SetItemLevel(Slot(), GetLevel() + 1);
    Player::Instance->playerItems->UpdateOutfit(true);
}

void UIShopContentBlacksmith::ReportPurchase() const {
    // The sword1 row sends no events, though it raises the same stored level as the sword row.
    if (itemType == ItemType::sword1) return;
    UplEventConstTable::UplEvent(PieceOf(itemType).purchase);
    // Sends the level below the current one: 4 when the stored level is 5. speedPart_x is the text
    // left by the latest DescribeGain of a sword row.
    UplEventConstTable::UplEvent(UplEventConstTable::type_equipmentlv.Format(itemType, GetLevel() - 1, speedPart_x));
}

std::string UIShopContentBlacksmith::DescribeGain() {
    // The difference between the next level and this one: 120 now and 135 next is shown as a gain
    // of 15.
    const std::string gain =
        KiloFormat(Balance().GetArmor(GetLevel() + 1, itemType) - Balance().GetArmor(GetLevel(), itemType));
    if (itemType != ItemType::sword) return Localize("shop_black_addamount2", gain);
    // Kept without its surrounding words, because ReportPurchase sends the bare figure.
    speedPart_x = gain;
    // The attack speed part is a constant text here and is not read from Balance().
    return Localize("ui_shop_attack_amount", gain) + " +" + Localize("ui_shop_attack_speed_amount", "0.1");
}

std::string UIShopContentBlacksmith::DescribeValue(int levelsAhead) const {
    return KiloFormat(Balance().GetArmor(GetLevel() + levelsAhead, Slot()));
}

const ShopUpgradeColorInfo& UIShopContentBlacksmith::TierColors() const {
    return UpgradeManager::instance->upgradeData->BlacksmithUpgradeColors;
}

}  // namespace game
