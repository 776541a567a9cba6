/*
 * Computes the equipment, attack speed and arena numbers of the balance table and binds its
 * authored fields. Growth goes through Grown, while attack speeds are interpolated between two
 * limits. GetArmor first scales the base by the equipped item's bonus, which the upgrade costs
 * leave out. The upgrade ceiling is read from UpgradeManager, so GetAttackSpeed and
 * GetPVPEnemyPlayerLevel need its instance and asset to be in place.
 */
#include "game/foundation/data/difficulty_data.h"

#include "game/foundation/data/item_data.h"
#include "game/foundation/data/remote_data.h"
#include "game/foundation/data/upgrade_data.h"
#include "game/foundation/saves/data_manager.h"

namespace game {
namespace {

int HighestItemLevel() {
    return UpgradeManager::instance->upgradeData->maxEquipmentUpgrade;
}

// Helmet and boots share the bonus of the equipped armour.
float EquippedFactor(ItemType type) {
    // While RemoteData switches the separated blacksmith screen off, the factor is 1 for all
    // types. A scene without an ItemManager gets the same result.
    if (!RemoteData::IS_BLACKSMITH_UI_SEPARATED_VERSION || !ItemManager::Instance) return 1;
    const int percent = type == ItemType::sword
                            ? ItemManager::Instance->GetItemPercentage(type, DataManager::SwordId())
                            : ItemManager::Instance->GetItemPercentage(ItemType::armor, DataManager::ArmorId());
    // A percentage of 25 gives 1.25. An unlisted item has 0 percent and so leaves the base
    // unchanged.
    return 1 + float(percent) / 100;
}

}  // namespace

// The level is capped from above but not from below, so a negative one shrinks the result when the
// multiplier is above 1. With base 100 and multiplier 1.5, level 2 gives 225, but with a
// highestLevel of 1 it stays at 150.
float Grown(float base, float multiplier, int level, int highestLevel) {
    // Infinite gold could not be saved, so even an absurd level gives a number.
    return std::min(base * std::pow(multiplier, float(std::min(level, highestLevel))), 1e30f);
}

void LevelSoulCondition::Describe(Fields& fields) {
    BIND_FIELDS(fields, targetSoulCounts);
}

void DifficultyHolder::Describe(Fields& fields) {
    BIND_FIELDS(fields, minLevel, difficultyData);
}

void DifficultyData::Describe(Fields& fields) {
    BIND_FIELDS(fields, helmetBase, armorBase, bootsBase, armorPlayerMultiplier, helmetCostBase, armorCostBase,
                bootsCostBase, armorUpgradeCostMultiplier, swordBase, swordPlayerMultiplier, swordCostBase,
                swordUpgradeCostMultiplier, minAttackSpeedMultiplier, maxAttackSpeedMultiplier, magicPlayerMultiplier,
                magicUpgradeCostMultiplier, soulCapacityBase, soulCapacityMultiplier, soulCapacityCostBase,
                soulCapacityUpgradeCostMultiplier);
    BIND_FIELDS(fields, goldPerSoul, petDamageMultiplier, petAttackUpgradeCostMultiplier,
                petAttackSpeedUpgradeCostMultiplier, helperCostMultiplier, healerCostBase, healerCostMultiplier,
                maxHealerCostLevel, extraHealthMultiplier);
    BIND_FIELDS(fields, healthEnemyMultiplier, damageEnemyMultiplier, enemySoulPrizeMultiplier, healthBossMultiplier,
                damageBossMultiplier, bossSoulPrizeMultiplier, maxLevel, maxBossLevel, levelSoulCondition,
                soulConditionBase, soulConditionMultiplier, maxSoulConditionLevel);
    BIND_FIELDS(fields, chestGoldBase, goldPrizeMultiplier, luckyWheelGoldPrizeBase, luckyWheelGoldPrizeMultiplier,
                bonusLevelGoldPrizeBase, bonusLevelGoldPrizeMultiplier, shopGainAmountBase, shopGainAmountMultiplier,
                achievementPrizeBase, achievementPrizeMultiplier, maxChestLevel, maxPrizeGoldLevel, maxShopGainLevel);
    BIND_FIELDS(fields, minDiff, maxDiff, enemyHealthMultiplier, playerHealthMultiplier, pvpSkillDamageMultiplier,
                firstUserScore, lastUserScore);
    BIND_FIELDS(fields, dailyTaskPrizeBase, dailyTaskPrizeMultiplier, dailyAllTaskCompletePrizeBase,
                dailyAllTaskCompletePrizeMultiplier, dailyTaskDamageBase, dailyTaskDamageMultiplier,
                dailyGoldTargetBase, dailyGoldTargetMultiplier, dailySoulBase, dailySoulMultiplier, dailySpendGoldBase,
                dailySpendGoldMultiplier, dailyTaskHealCount, dailyTaskKillBossCount, dailyTaskUpgradeCount,
                dailyTaskVendorCount, dailyTaskKillEnemyCount, dailyTaskKillSpecificEnemyCount,
                dailyTaskKillEnemyWithSkillCount);
}

// Levels start at 1, so the exponent is level - 1 and a piece at level 1 gives its bare base. With
// an armorBase of 100, a multiplier of 1.1 and a factor of 1, level 3 gives about 121. Armour,
// helmet and boots share one multiplier and differ in their bases; the sword has its own.
float DifficultyData::GetArmor(int level, ItemType type) const {
    const float factor = EquippedFactor(type);
    switch (type) {
        case ItemType::armor: return Grown(armorBase * factor, armorPlayerMultiplier, level - 1);
        case ItemType::helmet: return Grown(helmetBase * factor, armorPlayerMultiplier, level - 1);
        case ItemType::boots: return Grown(bootsBase * factor, armorPlayerMultiplier, level - 1);
        case ItemType::sword: return Grown(swordBase * factor, swordPlayerMultiplier, level - 1);
        default: return 0;
    }
}

// Uses the same level - 1 exponent as GetArmor, so the cost for level 1 is the base cost. No
// equipped bonus enters, so changing items does not change prices.
float DifficultyData::GetArmorUpgradeCost(int level, ItemType type) const {
    switch (type) {
        case ItemType::armor: return Grown(armorCostBase, armorUpgradeCostMultiplier, level - 1);
        case ItemType::helmet: return Grown(helmetCostBase, armorUpgradeCostMultiplier, level - 1);
        case ItemType::boots: return Grown(bootsCostBase, armorUpgradeCostMultiplier, level - 1);
        case ItemType::sword: return Grown(swordCostBase, swordUpgradeCostMultiplier, level - 1);
        default: return 0;
    }
}

float DifficultyData::GetAttackSpeed(int swordLevel) const {
    // The share is 0 at sword level 1 and reaches 1 at one level above the highest upgrade. With a
    // highest of 20 and multipliers of 1 and 2, sword level 11 has a share of 0.5 and a speed of
    // 1.5.
    const float share = InverseLerp(0, float(HighestItemLevel()), float(swordLevel - 1));
    return Lerp(minAttackSpeedMultiplier, maxAttackSpeedMultiplier, share);
}

float DifficultyData::GetPetAttackSpeed(int level, int maxLevel, float maxPetAttackDelay,
                                        float minPetAttackDelay) const {
    // The longer delay comes first because a higher level shortens the wait: with delays of 3 and
    // 1 and a maxLevel of 10, level 5 gives 2 seconds. The parameter maxLevel hides the table's
    // field of that name, which belongs to the enemies.
    return Lerp(maxPetAttackDelay, minPetAttackDelay, InverseLerp(0, float(maxLevel), float(level)));
}

int DifficultyData::GetPVPEnemyPlayerLevel(int level) const {
    // The + 1 is there because the integer Range leaves out its upper end. With a minDiff of 2 and
    // a maxDiff of 3 the shift lies in -2..3.
    const int shift = Random.Range(-minDiff, maxDiff + 1);
    // Adding in 64 bits keeps a huge level from overflowing. The lower limit is applied first, so
    // level 2 with a shift of -4 becomes 1, and the ceiling wins if it is ever below 1.
    return int(std::min<int64_t>(std::max<int64_t>(int64_t(level) + shift, 1), HighestItemLevel()));
}

}  // namespace game
