// The names of the analytics events and of several ad placements. Dashboards are built on them, so their blanks,
// spellings and twins must stay exactly as they are.
//
//     KRVAnalysis::LogEvent(UplEventConstTable::chest_get);
//     KRVAnalysis::LogEvent(UplEventConstTable::dailytask_2.Format(int(enemyType), count));
#pragma once

#include "game/services/level_end_upl_event_data.h"

namespace game {

// A pattern in which {0}, {1} and {2} are the sender's. {lv} ("lv:3") and {channel} are those of the moment at which
// the table was first used, for the whole launch.
class EventName {
public:
    // Keeps a view and not a copy, so the pattern's text must outlive the object. The string
    // literals of the table below last for the whole run.
    explicit constexpr EventName(std::string_view pattern) : pattern_(pattern) {}

    // Takes texts, ints, floats (written with up to 7 digits) and enums (written by name).
    template <class... Args>
    std::string Format(const Args&... args) const {
        // Turns each value into text first, so that `Fill` needs a single form for all types. The
        // temporary array lives until `Fill` returns. Values without a place are ignored: two
        // values for a pattern that has only {0} use the first.
        return Fill(std::array<std::string, sizeof...(Args)>{Text(args)...});
    }
    // Lets an entry be passed where a `std::string` is expected. It supplies no values, so a
    // pattern with {0} sent this way logs an error and leaves that place blank.
    operator std::string() const { return Format(); }

    static std::string Text(std::string_view text) { return std::string(text); }
    // A bool is promoted to int and comes out as "1" or "0". A double fits this and the float
    // overload equally well, so it does not compile without a cast.
    static std::string Text(int number) { return std::to_string(number); }
    static std::string Text(float number);
    template <class E>
        requires std::is_enum_v<E>
    static std::string Text(E value) {
        // A caller that wants an enum's number in the name has to cast it to int first.
        return Text(EnumName(value));
    }

private:
    std::string Fill(std::span<const std::string> arguments) const;

    std::string_view pattern_;
};

class UplEventConstTable {
public:
    // Takes a finished name and fills nothing itself; an `EventName` passed here is converted by
    // its operator on the way in.
    static void UplEvent(const std::string& eventName);
    // Sends the four events of the level-end report.
    static void CompLevel(const LevelEndUplEventData& record);
    // Adds to the shared `levelEndUplEventData`. `CompLevel` sends `kill_num` of the record it is
    // given and does not read this count.
    static void kill_numAdd(int kills);
    // Sends "first_compele_map", once in the life of a save.
    static void first_compele();

    // Gathers the kills and the chest's gold for the next report.
    static inline LevelEndUplEventData levelEndUplEventData;

    // Start-up, the first level and runs.
    static constexpr EventName onGameload{"load"};
    static constexpr EventName onGameloadComp{"getin"};
    // The three guide names have no places, so `Format(3)` would drop the 3. A step has to be
    // appended to the text, which is why the underscore ends it.
    static constexpr EventName onGuideLevel{"newguide_in_"};
    static constexpr EventName onGuideExit{"newguide_out_"};
    static constexpr EventName onGuideCSM{"newguide_compele_"};
    // The sender supplies one value and the channel fills itself in: with "lv:3" and a channel
    // text of "A" the name is "gt_start_play_lv:3_A".
    static constexpr EventName gt_start_play{"gt_start_play_{0}_{channel}"};
    // `CompLevel` passes the current chapter and the result, in that order.
    static constexpr EventName gt_end_play_lv_result{"gt_end_play_{0}_{1}"};
    // Becomes "first_compele_map_lv:3" on that level, a different event from the bare
    // "first_compele_map" that `first_compele()` sends.
    static constexpr EventName first_compele_map{"first_compele_map_{lv}"};
    static constexpr EventName drop_health_rewarded{"drop_health_rewarded_{lv}"};
    // Has the same text as `ad_level_revive`, so events sent through either entry are counted
    // together.
    static constexpr EventName level_revive{"ad_level_revive_{lv}"};
    static constexpr EventName chest_get{"chest_get_{lv}"};
    static constexpr EventName ad_level_revive{"ad_level_revive_{lv}"};
    static constexpr EventName map_ui_attack_upgrade{"map_ui_attack_upgrade_{lv}"};
    static constexpr EventName map_ui_select_in{"map_ui_select_{0}_{lv}"};

    // Daily tasks.
    static constexpr EventName dailytask_1{"dailytask_damage_{0}_{lv}"};
    // Needs two values: `Format(4, 10)` on "lv:3" gives "dailytask_boss_4_10_lv:3".
    static constexpr EventName dailytask_2{"dailytask_boss_{0}_{1}_{lv}"};
    static constexpr EventName dailytask_3{"dailytask_enemy_{0}_{lv}"};
    static constexpr EventName dailytask_4{"dailytask_gaingold_{0}_{lv}"};
    // Has the same text as `dailytask_4`, so both entries feed one event.
    static constexpr EventName dailytask_5{"dailytask_gaingold_{0}_{lv}"};
    // The capital T is part of the name, so a case-sensitive search for "dailytask_" does not find
    // it.
    static constexpr EventName dailytask_6{"dailyTask_SoldSoul_{0}_{lv}"};
    static constexpr EventName dailytask_7{"dailytask_taskdone_{0}_{lv}"};
    static constexpr EventName dailytask_8{"dailytask_heal_{0}_{lv}"};
    static constexpr EventName dailytask_9{"dailytask_skill_{0}_{lv}"};
    static constexpr EventName dailytask_10{"dailytask_upgrade_{0}_{lv}"};
    static constexpr EventName dailytask_11{"dailytask_vendor_{0}_{lv}"};

    // Achievements.
    static constexpr EventName achievementask_1{"achievement_clearRoom_{0}_{1}_{lv}"};
    static constexpr EventName achievementask_2{"achievement_collectGold_{0}_{1}_{lv}"};
    static constexpr EventName achievementask_3{"achievement_completedailyTask_{0}_{1}_{lv}"};
    static constexpr EventName achievementask_4{"achievement_dontdie_{0}_{1}_{lv}"};
    // The blank before the last underscore is sent too: `Format(5, 2)` on "lv:3" gives
    // "achievement_inishLevel_5_2 _lv:3".
    static constexpr EventName achievementask_5{"achievement_inishLevel_{0}_{1} _{lv}"};
    static constexpr EventName achievementask_6{"achievement_killenemy_boss_{0}_{1} _{lv}"};
    // A filter on the prefix "achievement_killenemy_" also catches the boss entry above.
    static constexpr EventName achievementask_7{"achievement_killenemy_{0}_{1}_{lv}"};
    static constexpr EventName achievementask_8{"achievement_PowerUp_{0}_{1}_{lv}"};
    // Here the blank stands before the first value, not after the second.
    static constexpr EventName achievementask_9{"achievement_sellsoul _{0}_{1}_{lv}"};
    static constexpr EventName achievementask_10{"achievement_spendgold_{0}_{1}_{lv}"};
    static constexpr EventName achievementask_11{"achievement_Upgrade_{0}_{1} _{lv}"};
    static constexpr EventName achievementask_12{"achievement_UseSkill_{0}_{1} _{lv}"};
    static constexpr EventName achievementask_13{"achievement_killspecificenemy_boss_id_{0}_{1} _{lv}"};
    static constexpr EventName achievementask_14{"achievement_killspecificenemy_id_{0}_{1} _{lv}"};
    static constexpr EventName achievementask_openChest{"achievement_openChest_id_{0}_{1} _{lv}"};

    // The bonus dungeon.
    static constexpr EventName bonus_get_in{"bonus_get_{0}_{lv}"};
    static constexpr EventName bonus_get_out{"bonus_get_out_{0}_{lv}"};
    static constexpr EventName bonus_luckywheel_spin{"bonus_luckywheel_spin_{0}_{lv}"};
    static constexpr EventName bonus_revive{"bonus_revive_{lv}"};
    // Differs from `bonus_revive` in its text, unlike the two revive entries of the levels, so
    // these two are counted apart.
    static constexpr EventName ad_bonus_revive{"ad_bonus_revive_{lv}"};

    // The town.
    static constexpr EventName shop_black_helmet{"shop_black_helmet_{lv}"};
    static constexpr EventName shop_black_armor{"shop_black_armor_{lv}"};
    static constexpr EventName shop_black_boots{"shop_black_boots_{lv}"};
    static constexpr EventName shop_black_weapon{"shop_black_weapon_{lv}"};
    static constexpr EventName magic_upgrade{"magic_upgrade_{0}_{1}_{lv}"};
    static constexpr EventName magic_install{"magic_install_{0}_{1}_{lv}"};
    static constexpr EventName pet_item_unlocked{"pet_item_unlocked_{0}_{lv}"};
    static constexpr EventName shop_pet_power{"shop_pet_power_{0}_{lv}"};
    static constexpr EventName shop_pet_speed{"shop_pet_speed_{0}_{lv}"};
    // The text and not the identifier is sent, so this event is found under "hop_soul_addamount_".
    static constexpr EventName shop_soul_addamount{"hop_soul_addamount_{lv}"};
    static constexpr EventName shop_soul_sell{"shop_soul_sell_{lv}"};
    // The level comes first and two underscores follow it: `Format(7, 1)` on "lv:3" gives
    // "vendor_lv:3__7_1".
    static constexpr EventName vendor_lv_id_IsAd{"vendor_{lv}__{0}_{1}"};
    static constexpr EventName one_more_vendor{"one_more_vendor_{0}_{lv}"};
    static constexpr EventName back_to_blood{"back_to_blood_{lv}"};
    static constexpr EventName helper{"helper_{0}_{lv}"};

    // The arena.
    static constexpr EventName get_in_pvp_arena{" get_in_pvp_arena_{lv}"};
    static constexpr EventName get_out_pvp_arena{" get_out_pvp_arena_{lv}"};
    static constexpr EventName pvp_get_compele_arena{"pvp_get_compele_arena_{lv}"};
    static constexpr EventName pvp_arena_respin{" pvp_arena_respin_{lv}"};
    static constexpr EventName chest_get3x_arena{" chest_get3x_arena_{lv}"};

    // Videos and purchases.
    static constexpr EventName buy_shop_coin{"buy_shop_coin_{lv}"};
    static constexpr EventName video_start{"video_start_{lv}"};
    static constexpr EventName video_finish{"video_finish_{lv}"};
    // The name begins with the sender's first value: `Format("fire", 2, 5)` on "lv:3" gives
    // "fire_skilllv2_-5_lv:3". The dash is fixed text, so a negative third value would show two.
    static constexpr EventName type_skilllv{"{0}_skilllv{1}_-{2}_{lv}"};
    static constexpr EventName type_equipmentlv{"{0}_equipmentlv{1}_-{2}_{lv}"};
    static constexpr EventName gold_pet{"gold_pet_{0}_{lv}"};
    static constexpr EventName gold_pet_powerlv{"gold_pet_powerlv_{0}_{lv}"};
    static constexpr EventName gold_pet_speedlv{"gold_pet_speedlv_{0}_{lv}"};
    static constexpr EventName gold_soullv_addamount{"gold_soullv_addamount_{0}_{lv}"};
};

}  // namespace game
