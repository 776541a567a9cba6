/*
 * Ties each achievement to the thing it counts. A class hands its base a save word, a task name, a
 * report and its heading numbers, then hooks itself to events in SubscribeTask, which the base
 * calls in its first frame. DontDieAchievement measures time in FrameStep instead, and the classes
 * at the end are fed through SetProgress. The word is part of the save key, so changing one cuts
 * players off from their saved count and tier.
 */
#include "game/meta/goals/achievements.h"

#include "game/combat/characters/death_data.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/enemies/enemy_names.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/concat.h"
#include "game/foundation/utilities/singleton.h"
#include "game/interface/rewards/reward_button.h"
#include "game/world/rooms/chest.h"
#include "game/world/rooms/mansion_room.h"

namespace game {
namespace {

using Events = UplEventConstTable;

class PowerUpAchievement : public AchievementBase {
public:
    PowerUpAchievement() : AchievementBase({"PowerUp", "power_up", Events::achievementask_8, 11, 24}) {}
    void SubscribeTask() override {
        // The buttons are looked up once, so a button has to be in the scene by now to be counted.
        for (RewardButton* boost : FindAllInScene<RewardButton>(true))
            boost->OnUsed.Subscribe(this, [this] { Advance(); });
    }
};

class SellSoulAchievement : public AchievementBase {
public:
    SellSoulAchievement() : AchievementBase({"SellSoul", "sell_soul", Events::achievementask_9, 12}) {}
    void SubscribeTask() override { CountSoulsSold(); }
};

// Counts the seconds of the longest stay in one level; its targets are minutes.
class DontDieAchievement : public AchievementBase {
public:
    DontDieAchievement() : AchievementBase({"DontDie", "dont_die", Events::achievementask_4, 3}) {}

    void FrameStep() override {
        // The clock stands still while there is no player.
        if (!Player::Instance) return;
        time_ += Time::Delta();
        // Whole seconds, which spares the save file a write in every frame.
        const auto seconds = float(std::floor(time_));
        // The saved count is a record, not a sum. With 130 saved, a new stay writes nothing until
        // its 131st second.
        if (seconds <= count()) return;
        SetCount(seconds);
        // Checked here because time raises no event that could do it.
        isTaskDone = CheckTask();
    }
    // 150 seconds give 2.5, which meets a target of 2 but not of 3. The report still gets seconds,
    // since GetUploadFields reads count().
    float GetCount() const override { return count() / 60; }

private:
    // A double, because a float that has grown large loses part of each small frame time. It
    // starts from 0 with every new copy of the component.
    double time_ = 0;
};

class FinishLevelAchievement : public AchievementBase {
public:
    FinishLevelAchievement() : AchievementBase({"FinishLevel", "finish_level", Events::achievementask_5, 1, 2}) {}
    // Overwrites the count with the highest map reached instead of adding to it, so levels won
    // before this goal existed count too, and a replayed one doesn't count twice.
    void SubscribeTask() override { SetCount(float(DataManager::MaxOpenedMap())); }
};

class OpenChestAchievement : public AchievementBase {
public:
    OpenChestAchievement() : AchievementBase({"OpenChest", "open_chest", Events::achievementask_openChest, 21}) {}
    void SubscribeTask() override {
        // Listens to one chest, and a scene without any is fine.
        if (auto* chest = FindInScene<Chest>(true)) chest->OnChestOpenEvent.Subscribe(this, [this] { Advance(); });
    }
};

class ClearRoomAchievement : public AchievementBase {
public:
    ClearRoomAchievement() : AchievementBase({"ClearRoom", "clear_room", Events::achievementask_1, 4, 25}) {}
    void SubscribeTask() override {
        // Every room reports for itself, so the count rises by one step each time a room raises
        // its event.
        for (MansionRoom* room : FindAllInScene<MansionRoom>())
            room->OnAllEnemiesDie.Subscribe(this, [this] { Advance(); });
    }
};

class CollectGoldAchievement : public AchievementBase {
public:
    CollectGoldAchievement() : AchievementBase({"CollectGold", "collect_gold", Events::achievementask_2, 5}) {}
    void SubscribeTask() override { CountGoldGained(); }
};

class SpendGoldAchievement : public AchievementBase {
public:
    SpendGoldAchievement() : AchievementBase({"SpendGold", "spend_gold", Events::achievementask_10, 13}) {}
    void SubscribeTask() override { CountGoldSpent(); }
};

class UpgradeAchievement : public AchievementBase {
public:
    UpgradeAchievement() : AchievementBase({"Upgrade", "upgrade", Events::achievementask_11, 14, 27}) {}
    void SubscribeTask() override { CountUpgrades(); }
};

// One copy counts bosses, another all other enemies.
class KillEnemyAchievement : public AchievementBase {
public:
    KillEnemyAchievement() : AchievementBase({"KillEnemy_isBoss_False", "kill_enemy", Events::achievementask_7, 9}) {}

    void Describe(Fields& fields) override {
        AchievementBase::Describe(fields);
        BIND_FIELDS(fields, isBoss_);
        // The constructor can't know isBoss_, which is bound just above. The swap has to happen
        // before the count is first read, or both copies would share one save key.
        if (isBoss_) kind_ = {"KillEnemy_isBoss_True", "kill_boss", Events::achievementask_6, 7};
    }
    void SubscribeTask() override {
        // A kill counts for exactly one of the two copies, and for neither if the player didn't
        // make it.
        CountDeaths([this](const DeathData& death) { return death.isKillByPlayer && death.isBoss == isBoss_; });
    }

private:
    bool isBoss_ = false;
};

}  // namespace

REGISTER_COMPONENT(PowerUpAchievement);
REGISTER_COMPONENT(SellSoulAchievement);
REGISTER_COMPONENT(DontDieAchievement);
REGISTER_COMPONENT(FinishLevelAchievement);
REGISTER_COMPONENT(OpenChestAchievement);
REGISTER_COMPONENT(ClearRoomAchievement);
REGISTER_COMPONENT(CollectGoldAchievement);
REGISTER_COMPONENT(SpendGoldAchievement);
REGISTER_COMPONENT(UpgradeAchievement);
REGISTER_COMPONENT(KillEnemyAchievement);
REGISTER_COMPONENT(UseSkillAchievement);
REGISTER_COMPONENT(CompleteDailyTaskAchievement);
REGISTER_COMPONENT(KillSpecificAchievement);

void UseSkillAchievement::CreationStep() {
    ClaimInstance(instance, this);
}

AchievementBase::Kind KillSpecificAchievement::KindFor(EnemyType enemyType, bool isBoss) {
    // Type and boss flag are both in the word, so an enemy type that is listed in both roles keeps
    // two separate counts.
    const std::string word = Concat("KillSpecificEnemy_", enemyType, "_isBoss_", isBoss);
    if (isBoss) return {word, Concat("kill_boss_", enemyType), Events::achievementask_13, 22};
    return {word, Concat("kill_enemy_", enemyType), Events::achievementask_14, 23};
}

// Turns a fresh copy of the template into the hunt for one kind of enemy. Save key, task name,
// report and heading all follow from kind_, so it must run before the goal's first frame.
void KillSpecificAchievement::SetSubject(EnemyType enemyType, bool isBoss) {
    enemyType_ = enemyType;
    isBoss_ = isBoss;
    kind_ = KindFor(enemyType, isBoss);
    // A boss hunt begins at the first target in the list, while others keep the template's offset.
    // With an offset of 3, the first tier is targets[3] for a common enemy and targets[0] for a
    // boss. Lowering the start can't break the length check made in Describe.
    if (isBoss) startLevel = 0;
}

void KillSpecificAchievement::SetProgress(const DeathData& death) {
    // Trusts the caller to pass only the player's kills; AchievementManager::RelayKill sees to
    // that.
    if (death.isBoss == isBoss_ && death.enemyType == enemyType_) Advance();
}

Sprite KillSpecificAchievement::GetIcon() const {
    return EnemyPortrait(enemyType_);
}

std::string KillSpecificAchievement::GetText() const {
    // Replaces the base's choice between two headings, since this one also needs the enemy's name
    // and its kind has no singular heading.
    return Heading(kind_.headingNumber, GetTarget(), EnemyName(enemyType_, isBoss_));
}

}  // namespace game
