// One pet of the pet shop: its authored prices and limits, and the player's saved progress with it.
#pragma once

#include "engine/ui/sprite.h"
#include "game/prelude.h"

namespace game {

class Pet;

// The names are part of saved keys.
enum class PetType { petDragon, windSerpent, guen, icePhoenix };

struct PetData {
    void Describe(Fields& fields);

    // Both levels stay within 0..maxPetLevel.
    int attackPowerLevel() const;
    void SetAttackPowerLevel(int level) const;
    int attackSpeedLevel() const;
    void SetAttackSpeedLevel(int level) const;
    bool IsUnlocked() const;
    void SetIsUnlocked(bool value) const;
    int LegendaryRewardWatchCount() const;
    void SetLegendaryRewardWatchCount(int count) const;
    // Its "new" badge was tapped.
    bool IsWarningClick() const;
    void SetIsWarningClick(bool value) const;
    bool IsReqiredLevelReach() const;

    Template<Pet> PetPrefab;
    PetType type{};
    Sprite petIcon;
    float attackBase = 0;
    // Seconds between attacks at the highest and at the lowest speed level.
    float minPetAttackDelay = 1, maxPetAttackDelay = 1;
    float attackCostBase = 0, speedCostBase = 0;
    // The island, counted from 1, that must be reached before it is offered.
    int UnlockLevelAmount = 0;
    float cost = 0;
    bool IsUnlockWithRewarded = false;
    bool IsLegendaryItem = false;
    int RewardCountToUnlock = 0;
    int maxPetLevel = 0;
};

}  // namespace game
