/*
 * Each getter builds a small accessor for one key and reads it, and each setter writes through the
 * same kind of accessor, so no value is cached here and a direct write to the store shows at the
 * next read. Several getters bound or default what they read, while setters store the value as
 * given. Setters that raise events do so on every call, even when the value is unchanged.
 */
#include "game/foundation/saves/data_manager.h"

#include "game/foundation/saves/player_pref_keys.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/text/localization.h"

namespace game {
namespace {

namespace keys = PlayerPrefKeys;

constexpr int kDefaultUnlockCost = 100;
// The top of the range for level reads; a stored 12000 reads as 9999.
constexpr int kLastLevel = 9999;

// The key is the text of the enumerator, so changing that text would lose the saved level. An item
// never saved reads as level 1.
SavedInt StoredItemLevel(ItemType type) {
    return SavedInt(ToText(type), 1);
}

// Gold, souls and keys. A damaged save leaves no debt.
float StoredAmount(const char* key) {
    // Only the reading is corrected: a stored -25 reads as 0 and stays in the save until the next
    // write.
    return std::max(SavedFloat(key).Get(), 0.f);
}

}  // namespace

float DataManager::Currency() {
    return StoredAmount(keys::Currency);
}
void DataManager::SetCurrency(float value) {
    // Keep this ahead of the write. Going from 100 to 130, a listener gets 130, still reads 100,
    // and can work out the gain of 30.
    OnCurrencyWillUpdate.Raise(value);
    SavedFloat(keys::Currency).Set(value);
    // Listeners of this event get no value and read the new one from the getter.
    OnCurrencyUpdate.Raise();
}

float DataManager::Soul() {
    return StoredAmount(keys::Soul);
}
void DataManager::SetSoul(float value) {
    // Same order as for gold: announce, store, announce again.
    OnSoulWillUpdate.Raise(value);
    SavedFloat(keys::Soul).Set(value);
    OnSoulUpdate.Raise();
}

// Levels index lists and count islands, so whatever a damaged save holds is read within bounds.
int DataManager::CurrentLevel() {
    return std::clamp(SavedInt(keys::PlayerLevel).Get(), 0, kLastLevel);
}
void DataManager::SetCurrentLevel(int value) {
    SavedInt(keys::PlayerLevel).Set(value);
    // Listeners run before the highest map is raised. On a first step from 3 to 4 they read 4 as
    // the level but still 3 as the maximum.
    OnLevelUpdate.Raise();
    // Both sides are read within bounds, so the maximum is stored within bounds too, whatever was
    // passed in.
    if (MaxOpenedMap() < CurrentLevel()) SavedInt(keys::MaxOpenedMap).Set(CurrentLevel());
}
int DataManager::MaxOpenedMap() {
    return std::clamp(SavedInt(keys::MaxOpenedMap).Get(), 0, kLastLevel);
}

// The sword has two keys. The larger counts, and the second is written only while it is ahead.
int DataManager::ItemLevel(ItemType type) {
    // Types other than the sword have no second key, and 1 cannot win against the floor below.
    const int other = type == ItemType::sword ? StoredItemLevel(ItemType::sword1).Get() : 1;
    return std::max({StoredItemLevel(type).Get(), other, 1});
}
void DataManager::SetItemLevel(ItemType type, int value) {
    const SavedInt second = StoredItemLevel(ItemType::sword1);
    // With 3 under the first key and 5 under the second, the sword reads 5, and setting 6 writes 6
    // to both. Setting 7 then finds them equal and writes the first only. Were the second left at
    // 5, setting 4 would still read as 5.
    if (type == ItemType::sword && second.Get() > StoredItemLevel(type).Get()) second.Set(value);
    StoredItemLevel(type).Set(value);
}

bool DataManager::IsSoundActive() {
    // Sound is on until a choice has been saved.
    return SavedFlag(keys::Sound, true).Get();
}
void DataManager::SetIsSoundActive(bool value) {
    SavedFlag(keys::Sound).Set(value);
    OnSoundOptionChanged.Raise(value);
}

int DataManager::PlayerCode() {
    const SavedInt code(keys::PlayerCode);
    // This getter may write: the code has to be stored at once, or each read would give another
    // one.
    if (!code.Exists()) code.Set(Random.Range(1000, 9999));
    return code.Get();
}
void DataManager::SetPlayerCode(int value) {
    SavedInt(keys::PlayerCode).Set(value);
}

std::string DataManager::PlayerName() {
    // The fallback is built even when a name is stored, so the first read of the name also draws
    // the code. An unedited name is not saved, and so follows a change of code or language.
    return SavedText(keys::PlayerName, Concat(Localize("Player"), PlayerCode())).Get();
}
void DataManager::SetPlayerName(const std::string& value) {
    SavedText(keys::PlayerName).Set(value);
}

float DataManager::Key() {
    return StoredAmount(keys::Key);
}
// Keys have no event before the write, unlike gold and souls.
void DataManager::SetKey(float value) {
    SavedFloat(keys::Key).Set(value);
    OnKeyUpdate.Raise();
}

// Read as stored, without the bounds that levels have.
int DataManager::CurrentPhase() {
    return SavedInt(keys::PlayerPhase).Get();
}
void DataManager::SetCurrentPhase(int value) {
    SavedInt(keys::PlayerPhase).Set(value);
}

int DataManager::SoulCapacityLevel() {
    // Floored at 0 but with no upper limit, so code that indexes by it must check the top itself.
    return std::max(SavedInt(keys::SoulCapacityLevel).Get(), 0);
}
void DataManager::SetSoulCapacityLevel(int value) {
    SavedInt(keys::SoulCapacityLevel).Set(value);
    OnSoulCapacityLevelUpdate.Raise();
}

int DataManager::ArmorId() {
    // Until one is chosen, the armor is number 1; the sword below likewise.
    return SavedInt(keys::ArmorId, 1).Get();
}
void DataManager::SetArmorId(int value) {
    SavedInt(keys::ArmorId).Set(value);
    OnArmorIdChanged.Raise();
}

int DataManager::SwordId() {
    return SavedInt(keys::SwordId, 1).Get();
}
void DataManager::SetSwordId(int value) {
    SavedInt(keys::SwordId).Set(value);
    OnSwordIdChanged.Raise();
}

int DataManager::PetId() {
    // Callers must test for kNoPet before they use the number as an index.
    return SavedInt(keys::PetId, kNoPet).Get();
}
void DataManager::SetPetId(int value) {
    SavedInt(keys::PetId).Set(value);
    OnPetIdChanged.Raise();
}

// From here on the setters only store and raise no event, so a screen that shows one of these
// values has to read it again.
int DataManager::MetaEnterCount() {
    return SavedInt(keys::MetaEnterCount).Get();
}
void DataManager::SetMetaEnterCount(int value) {
    SavedInt(keys::MetaEnterCount).Set(value);
}

// There is no increment: callers read, add one and write back, as GamePlayManager::LoadMainMenu
// does.
int DataManager::PlayerPlayCount() {
    return SavedInt(keys::PlayerPlayCount).Get();
}
void DataManager::SetPlayerPlayCount(int value) {
    SavedInt(keys::PlayerPlayCount).Set(value);
}

int DataManager::KillCount() {
    return SavedInt(keys::KillCount).Get();
}
void DataManager::SetKillCount(int value) {
    SavedInt(keys::KillCount).Set(value);
}

int DataManager::RoomClearCount() {
    return SavedInt(keys::RoomClearCount).Get();
}
void DataManager::SetRoomClearCount(int value) {
    SavedInt(keys::RoomClearCount).Set(value);
}

int DataManager::PVPScore() {
    return SavedInt(keys::PlayerPVPScore).Get();
}
void DataManager::SetPVPScore(int value) {
    SavedInt(keys::PlayerPVPScore).Set(value);
}

int DataManager::LastPVPLevel() {
    // Reads -1 until first set, which tells "none yet" from a stored level 0.
    return SavedInt(keys::LastPVPLevel, -1).Get();
}
void DataManager::SetLastPVPLevel(int value) {
    SavedInt(keys::LastPVPLevel).Set(value);
}

bool DataManager::IsPVPBefore() {
    return SavedFlag(keys::IsPVPBefore).Get();
}
void DataManager::SetIsPVPBefore(bool value) {
    SavedFlag(keys::IsPVPBefore).Set(value);
}

bool DataManager::IsHelperTutorialDone() {
    return SavedFlag(keys::IsHelperTutorialDone).Get();
}
void DataManager::SetIsHelperTutorialDone(bool value) {
    SavedFlag(keys::IsHelperTutorialDone).Set(value);
}

bool DataManager::IsMetaOpenedBefore() {
    return SavedFlag(keys::IsMetaOpenedBefore).Get();
}
void DataManager::SetIsMetaOpenedBefore(bool value) {
    SavedFlag(keys::IsMetaOpenedBefore).Set(value);
}

bool DataManager::IsFirstOpened() {
    return SavedFlag(keys::IsFirstOpened).Get();
}
void DataManager::SetIsFirstOpened(bool value) {
    SavedFlag(keys::IsFirstOpened).Set(value);
}

bool DataManager::IsMoneyFixed1_8() {
    return SavedFlag(keys::IsMoneyFixed1_8).Get();
}
void DataManager::SetIsMoneyFixed1_8(bool value) {
    SavedFlag(keys::IsMoneyFixed1_8).Set(value);
}

bool DataManager::Vibration() {
    // On by default, like the sound. HapticManager asks at each pulse, so a change takes effect at
    // once.
    return SavedFlag(keys::Vibration, true).Get();
}
void DataManager::SetVibration(bool value) {
    SavedFlag(keys::Vibration).Set(value);
}

std::string DataManager::Version() {
    return SavedText(keys::Version).Get();
}
void DataManager::SetVersion(const std::string& value) {
    SavedText(keys::Version).Set(value);
}

int DataManager::UnlockCost() {
    // The default applies only while nothing is stored; a stored 0 is returned as 0.
    return SavedInt(keys::UnlockCost, kDefaultUnlockCost).Get();
}
void DataManager::SetUnlockCost(int value) {
    SavedInt(keys::UnlockCost).Set(value);
}

int DataManager::SkillLevel() {
    return SavedInt(keys::SkillLevel).Get();
}
void DataManager::SetSkillLevel(int value) {
    SavedInt(keys::SkillLevel).Set(value);
}

}  // namespace game
