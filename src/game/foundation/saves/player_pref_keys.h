// The keys of DataManager's values. They are the format of existing saves: never correct their spelling.
#pragma once

namespace game::PlayerPrefKeys {

// The constants may be renamed freely, but not their texts: under a changed text the old value is
// no longer found and the getter falls back to its default. Item levels are not listed, as their
// keys come from ToText(type); a new key must differ from those too.
inline constexpr char Currency[] = "Currency";
inline constexpr char Soul[] = "Soul";
inline constexpr char Key[] = "Key";
// Also written directly by KrvCheater.
inline constexpr char PlayerLevel[] = "PlayerLevel";
// The text differs from the constant's name here, and in a few keys below.
inline constexpr char MaxOpenedMap[] = "MaxOpenedMapXyz";
inline constexpr char PlayerPhase[] = "PlayerPhase";
inline constexpr char MetaEnterCount[] = "MetaEnterCount";
inline constexpr char PlayerPlayCount[] = "PlayerPlayCount";
inline constexpr char KillCount[] = "KillCount";
inline constexpr char RoomClearCount[] = "RoomClearCount";
inline constexpr char PlayerPVPScore[] = "PlayerPVPScore";
inline constexpr char LastPVPLevel[] = "LastPVPLevel";
inline constexpr char IsPVPBefore[] = "IsPVPBefore";
inline constexpr char IsHelperTutorialDone[] = "IsHelperTutorialDone";
inline constexpr char IsMetaOpenedBefore[] = "IsMetaOpenedBefore";
inline constexpr char IsFirstOpened[] = "IsFirstOpenedV1_8_3";
inline constexpr char IsMoneyFixed1_8[] = "IsMoneyFixed1_8Key";
inline constexpr char Vibration[] = "Vibration";
inline constexpr char Sound[] = "Sound";
inline constexpr char SoulCapacityLevel[] = "SoulCapacityLevel";
inline constexpr char ArmorId[] = "ArmorId";
inline constexpr char SwordId[] = "SwordId";
inline constexpr char PetId[] = "PetId";
// Losing this value would draw a new code and so rename players who never edited their name.
inline constexpr char PlayerCode[] = "PlayerCode";
inline constexpr char PlayerName[] = "PlayerName";
inline constexpr char Version[] = "Version";
inline constexpr char UnlockCost[] = "UnlockCost";
// The trailing underscore is part of the key.
inline constexpr char SkillLevel[] = "SkillLevel_";

}  // namespace game::PlayerPrefKeys
