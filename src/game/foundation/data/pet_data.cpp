/*
 * Reads and writes the player's progress with a pet, under saved keys made of a prefix and the
 * pet's type. PetData keeps no copy of that progress, so its setters are const and two assets of
 * the same type would share one state.
 */
#include "game/foundation/data/pet_data.h"

#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"

namespace game {
namespace {

SavedInt PowerLevel(PetType type) {
    return SavedInt(Concat("PetAttackPowerLevel_", type));
}
SavedInt SpeedLevel(PetType type) {
    return SavedInt(Concat("PetAttackSpeedLevel_", type));
}
SavedFlag Unlocked(PetType type) {
    return SavedFlag(Concat("IsPetUnlocked_", type));
}
// Items use this prefix and the badge's too; the type that follows keeps the keys apart.
SavedInt AdsWatched(PetType type) {
    return SavedInt(Concat("legendaryRewardCountKey", type));
}
SavedFlag BadgeTapped(PetType type) {
    return SavedFlag(Concat("warningClickKey", type));
}

}  // namespace

void PetData::Describe(Fields& fields) {
    BIND_FIELDS(fields, PetPrefab, type, petIcon, attackBase, minPetAttackDelay, maxPetAttackDelay, attackCostBase,
                speedCostBase, UnlockLevelAmount, cost, IsUnlockWithRewarded, IsLegendaryItem, RewardCountToUnlock,
                maxPetLevel);
}

int PetData::attackPowerLevel() const {
    // Clamping on reading as well as on writing covers a maxPetLevel that was lowered later: a
    // saved 30 with a limit of 20 reads as 20, while the save keeps 30 until the next set.
    // maxPetLevel must not be negative, as std::clamp needs ordered limits.
    return std::clamp(PowerLevel(type).Get(), 0, maxPetLevel);
}
void PetData::SetAttackPowerLevel(int level) const {
    PowerLevel(type).Set(std::clamp(level, 0, maxPetLevel));
}

int PetData::attackSpeedLevel() const {
    return std::clamp(SpeedLevel(type).Get(), 0, maxPetLevel);
}
void PetData::SetAttackSpeedLevel(int level) const {
    SpeedLevel(type).Set(std::clamp(level, 0, maxPetLevel));
}

bool PetData::IsUnlocked() const {
    return Unlocked(type).Get();
}
void PetData::SetIsUnlocked(bool value) const {
    Unlocked(type).Set(value);
}

int PetData::LegendaryRewardWatchCount() const {
    return AdsWatched(type).Get();
}
void PetData::SetLegendaryRewardWatchCount(int count) const {
    AdsWatched(type).Set(count);
}

bool PetData::IsWarningClick() const {
    return BadgeTapped(type).Get();
}
void PetData::SetIsWarningClick(bool value) const {
    BadgeTapped(type).Set(value);
}

bool PetData::IsReqiredLevelReach() const {
    // An UnlockLevelAmount of 3 is met once MaxOpenedMap is 2.
    return DataManager::MaxOpenedMap() >= UnlockLevelAmount - 1;
}

}  // namespace game
