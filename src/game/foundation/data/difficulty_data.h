// The balance table: every number that grows with progress, nearly always as base x multiplier^level. The play manager
// picks one per scene (`Balance()` in game_play_manager.h). docs/balance.md explains the shipped values.
#pragma once

#include "game/combat/characters/item_type.h"
#include "game/prelude.h"

namespace game {

// base x multiplier^level, in floats; from `highestLevel` on it grows no further.
float Grown(float base, float multiplier, int level, int highestLevel = std::numeric_limits<int>::max());

struct LevelSoulCondition {
    void Describe(Fields& fields);

    // The soul gate's targets on the first islands; GetSoulCondition takes over after them.
    std::vector<int> targetSoulCounts;
};

struct DifficultyData {
    void Describe(Fields& fields);

    // Equipment, whose levels start at 1. GetArmor is the health that a piece gives, or the sword's damage.
    float GetArmor(int level, ItemType type) const;
    float GetArmorUpgradeCost(int level, ItemType type) const;
    float GetAttackSpeed(int swordLevel) const;

    // Everything else grows from level 0, and some numbers stop growing at a highest level of their own.
    float GetMagic(int level) const { return Grown(1, magicPlayerMultiplier, level); }
    float GetSoulCapacity(int level) const { return Grown(soulCapacityBase, soulCapacityMultiplier, level); }
    float GetSoulCapacityUpgradeCost(int level) const {
        return Grown(soulCapacityCostBase, soulCapacityUpgradeCostMultiplier, level);
    }

    float GetPetDamage(int level, float damageBase) const { return Grown(damageBase, petDamageMultiplier, level); }
    float GetPetPowerUpgradeCost(int level, float costBase) const {
        return Grown(costBase, petAttackUpgradeCostMultiplier, level);
    }
    float GetPetSpeedUpgradeCost(int level, float costBase) const {
        return Grown(costBase, petAttackSpeedUpgradeCostMultiplier, level);
    }
    // The seconds between a pet's attacks.
    float GetPetAttackSpeed(int level, int maxLevel, float maxPetAttackDelay, float minPetAttackDelay) const;
    float GetHelperCost(int level, float helperCostBase) const {
        return Grown(helperCostBase, helperCostMultiplier, level);
    }
    float GetHealerCost(int level) const {
        return Grown(healerCostBase, healerCostMultiplier, level, maxHealerCostLevel);
    }

    float GetHealthEnemy(int level, float healthBase) const { return Grown(healthBase, healthEnemyMultiplier, level); }
    float GetDamageEnemy(int level, float damageBase) const { return Grown(damageBase, damageEnemyMultiplier, level); }
    float GetEnemySoulPrize(int level, float soulBase) const {
        return Grown(soulBase, enemySoulPrizeMultiplier, level);
    }
    float GetHealthBoss(int level, float healthBase) const { return Grown(healthBase, healthBossMultiplier, level); }
    float GetDamageBoss(int level, float damageBase) const { return Grown(damageBase, damageBossMultiplier, level); }
    float GetBossSoulPrize(int level, float soulBase) const { return Grown(soulBase, bossSoulPrizeMultiplier, level); }
    int GetSoulCondition(int level) const {
        return FloorToInt(Grown(soulConditionBase, soulConditionMultiplier, level, maxSoulConditionLevel));
    }
    // An arena opponent's item level, drawn around the player's.
    int GetPVPEnemyPlayerLevel(int level) const;

    float GetChestPrize(int level) const { return Grown(chestGoldBase, goldPrizeMultiplier, level, maxChestLevel); }
    float GetWheelGoldPrize(int level) const {
        return Grown(luckyWheelGoldPrizeBase, luckyWheelGoldPrizeMultiplier, level, maxPrizeGoldLevel);
    }
    float GetGoldPrizeEnemy(int level) const {
        return Grown(bonusLevelGoldPrizeBase, bonusLevelGoldPrizeMultiplier, level, maxPrizeGoldLevel);
    }
    float GetShopCoinAmount(int level) const {
        return Grown(shopGainAmountBase, shopGainAmountMultiplier, level, maxShopGainLevel);
    }

    float GetPrizeAchievement(int level) const {
        return Grown(achievementPrizeBase, achievementPrizeMultiplier, level, maxPrizeGoldLevel);
    }
    float GetPrizeDailyTask(int level) const { return Grown(dailyTaskPrizeBase, dailyTaskPrizeMultiplier, level); }
    float GetAllTaskCompletePrizeDailyTask(int level) const {
        return Grown(dailyAllTaskCompletePrizeBase, dailyAllTaskCompletePrizeMultiplier, level);
    }
    float GetDamageDailyTask(int level) const { return Grown(dailyTaskDamageBase, dailyTaskDamageMultiplier, level); }
    float GetGoldTargetDailyTask(int level) const {
        return Grown(dailyGoldTargetBase, dailyGoldTargetMultiplier, level);
    }
    float GetSoulDailyTask(int level) const { return Grown(dailySoulBase, dailySoulMultiplier, level); }
    float GetSpendGoldDailyTask(int level) const { return Grown(dailySpendGoldBase, dailySpendGoldMultiplier, level); }

    // The hero.
    float helmetBase = 0, armorBase = 0, bootsBase = 0, armorPlayerMultiplier = 1;
    float helmetCostBase = 0, armorCostBase = 0, bootsCostBase = 0, armorUpgradeCostMultiplier = 1;
    float swordBase = 0, swordPlayerMultiplier = 1, swordCostBase = 0, swordUpgradeCostMultiplier = 1;
    float minAttackSpeedMultiplier = 1, maxAttackSpeedMultiplier = 1;
    float magicPlayerMultiplier = 1, magicUpgradeCostMultiplier = 1;
    float soulCapacityBase = 0, soulCapacityMultiplier = 1;
    float soulCapacityCostBase = 0, soulCapacityUpgradeCostMultiplier = 1;

    // The town.
    float goldPerSoul = 1;
    float petDamageMultiplier = 1, petAttackUpgradeCostMultiplier = 1, petAttackSpeedUpgradeCostMultiplier = 1;
    float helperCostMultiplier = 1;
    float healerCostBase = 0, healerCostMultiplier = 1;
    int maxHealerCostLevel = 0;
    // The vendor's shield, as a share of the hero's health.
    float extraHealthMultiplier = 0;

    // Enemies and bosses, which stop growing at their highest level.
    float healthEnemyMultiplier = 1, damageEnemyMultiplier = 1, enemySoulPrizeMultiplier = 1;
    float healthBossMultiplier = 1, damageBossMultiplier = 1, bossSoulPrizeMultiplier = 1;
    int maxLevel = 0, maxBossLevel = 0;
    LevelSoulCondition levelSoulCondition;
    float soulConditionBase = 0, soulConditionMultiplier = 1;
    int maxSoulConditionLevel = 0;

    // Prizes. maxPrizeGoldLevel limits the wheel, the bonus coins and the achievements.
    float chestGoldBase = 0, goldPrizeMultiplier = 1;
    float luckyWheelGoldPrizeBase = 0, luckyWheelGoldPrizeMultiplier = 1;
    float bonusLevelGoldPrizeBase = 0, bonusLevelGoldPrizeMultiplier = 1;
    float shopGainAmountBase = 0, shopGainAmountMultiplier = 1;
    float achievementPrizeBase = 0, achievementPrizeMultiplier = 1;
    int maxChestLevel = 0, maxPrizeGoldLevel = 0, maxShopGainLevel = 0;

    // The arena. An opponent's item levels lie from minDiff below the player's to maxDiff above.
    int minDiff = 0, maxDiff = 0;
    float enemyHealthMultiplier = 1, playerHealthMultiplier = 1, pvpSkillDamageMultiplier = 1;
    int firstUserScore = 0, lastUserScore = 0;

    // Daily tasks.
    float dailyTaskPrizeBase = 0, dailyTaskPrizeMultiplier = 1;
    float dailyAllTaskCompletePrizeBase = 0, dailyAllTaskCompletePrizeMultiplier = 1;
    float dailyTaskDamageBase = 0, dailyTaskDamageMultiplier = 1;
    float dailyGoldTargetBase = 0, dailyGoldTargetMultiplier = 1;
    float dailySoulBase = 0, dailySoulMultiplier = 1;
    float dailySpendGoldBase = 0, dailySpendGoldMultiplier = 1;
    int dailyTaskHealCount = 0, dailyTaskKillBossCount = 0, dailyTaskUpgradeCount = 0, dailyTaskVendorCount = 0;
    int dailyTaskKillEnemyCount = 0, dailyTaskKillSpecificEnemyCount = 0, dailyTaskKillEnemyWithSkillCount = 0;
};

// A table, and the island from which on it applies.
struct DifficultyHolder {
    void Describe(Fields& fields);

    int minLevel = 0;
    Asset<DifficultyData> difficultyData;
};

}  // namespace game
