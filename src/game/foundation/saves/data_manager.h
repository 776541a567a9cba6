// The player's progress, settings and counters. Every read and write goes straight to the saved values, and the change
// events are raised inside the setters.
#pragma once

#include "game/combat/characters/item_type.h"
#include "game/prelude.h"

namespace game {

class DataManager {
public:
    static constexpr int kNoPet = -1;

    // The "will" events carry the new value while the old one is still stored.
    static inline Event<float> OnCurrencyWillUpdate, OnSoulWillUpdate;
    static inline Event<> OnCurrencyUpdate, OnSoulUpdate, OnKeyUpdate, OnLevelUpdate, OnSoulCapacityLevelUpdate;
    static inline Event<> OnArmorIdChanged, OnSwordIdChanged, OnPetIdChanged;
    static inline Event<bool> OnSoundOptionChanged;

    // Gold, the souls in the bag, and the keys to the bonus cave.
    static float Currency();
    static void SetCurrency(float value);
    static float Soul();
    static void SetSoul(float value);
    static float Key();
    static void SetKey(float value);

    // The chosen island, from 0. Choosing one beyond the highest reached raises MaxOpenedMap, which never falls.
    static int CurrentLevel();
    static void SetCurrentLevel(int value);
    static int MaxOpenedMap();
    static int CurrentPhase();
    static void SetCurrentPhase(int value);

    // Equipment levels start at 1, the bag's at 0.
    static int ItemLevel(ItemType type);
    static void SetItemLevel(ItemType type, int value);
    static int HelmetLevel() { return ItemLevel(ItemType::helmet); }
    static void SetHelmetLevel(int value) { SetItemLevel(ItemType::helmet, value); }
    static int ArmorLevel() { return ItemLevel(ItemType::armor); }
    static void SetArmorLevel(int value) { SetItemLevel(ItemType::armor, value); }
    static int BootsLevel() { return ItemLevel(ItemType::boots); }
    static void SetBootsLevel(int value) { SetItemLevel(ItemType::boots, value); }
    static int SwordLevel() { return ItemLevel(ItemType::sword); }
    static void SetSwordLevel(int value) { SetItemLevel(ItemType::sword, value); }
    static int SoulCapacityLevel();
    static void SetSoulCapacityLevel(int value);
    static int ArmorId();
    static void SetArmorId(int value);
    static int SwordId();
    static void SetSwordId(int value);
    static int PetId();
    static void SetPetId(int value);

    static int MetaEnterCount();
    static void SetMetaEnterCount(int value);
    static int PlayerPlayCount();
    static void SetPlayerPlayCount(int value);
    static int KillCount();
    static void SetKillCount(int value);
    static int RoomClearCount();
    static void SetRoomClearCount(int value);

    static int PVPScore();
    static void SetPVPScore(int value);
    static int LastPVPLevel();
    static void SetLastPVPLevel(int value);
    static bool IsPVPBefore();
    static void SetIsPVPBefore(bool value);

    static bool IsHelperTutorialDone();
    static void SetIsHelperTutorialDone(bool value);
    static bool IsMetaOpenedBefore();
    static void SetIsMetaOpenedBefore(bool value);
    static bool IsFirstOpened();
    static void SetIsFirstOpened(bool value);
    static bool IsMoneyFixed1_8();
    static void SetIsMoneyFixed1_8(bool value);

    static bool Vibration();
    static void SetVibration(bool value);
    static bool IsSoundActive();
    static void SetIsSoundActive(bool value);

    // Four digits, drawn at the first read and then kept.
    static int PlayerCode();
    static void SetPlayerCode(int value);
    // Until it is edited: the word for "player" and the code.
    static std::string PlayerName();
    static void SetPlayerName(const std::string& value);

    static std::string Version();
    static void SetVersion(const std::string& value);
    static int UnlockCost();
    static void SetUnlockCost(int value);
    static int SkillLevel();
    static void SetSkillLevel(int value);
};

}  // namespace game
