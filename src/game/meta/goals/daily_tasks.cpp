/*
 * Turns events of the game into progress on the daily tasks. A kind hands its keys and numbers to
 * DailyTaskBase, picks what to hear in SubscribeTask and takes its target from Balance(). Some
 * kinds can be offered only while CheckCondition holds. The kill and skill tasks also have a
 * subject: DrawSubject picks and saves it, and RestoreSubject finds it again from the saved value.
 * Filters, names and icons depend on that subject, so one of the two has to run before they are
 * used. TaskDoneTask is fed by claims instead, through SetProgress.
 */
#include "game/meta/goals/daily_tasks.h"

#include "game/combat/enemies/enemy_holder.h"
#include "game/combat/enemies/enemy_names.h"
#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/data/upgrade_data.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/rewards/ui_vendor_controller.h"
#include "game/interface/shops/ui_controller_healer.h"
#include "game/meta/goals/daily_task_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/levels/level_manager_base.h"

namespace game {
namespace {

using Events = UplEventConstTable;

class SoulTask : public DailyTaskBase {
public:
    SoulTask() : DailyTaskBase({"SoldSoul", "soul", Events::dailytask_6, 12}) {}
    void SubscribeTask() override { CountSoulsSold(); }
    float NewTarget(int level) const override { return Balance().GetSoulDailyTask(level); }
};

class DamageTask : public DailyTaskBase {
public:
    DamageTask() : DailyTaskBase({"Damage", "Damage", Events::dailytask_1, 18}) {}
    void SubscribeTask() override {
        // Advance is itself the handler, so the count grows by the amount that the event carries,
        // not by one for each hit. Without an enemy holder the task hears nothing.
        if (EnemyHolderBase::instance) EnemyHolderBase::instance->OnDamage.Subscribe(this, &DamageTask::Advance);
    }
    float NewTarget(int level) const override { return Balance().GetDamageDailyTask(level); }
};

class GainGoldTask : public DailyTaskBase {
public:
    GainGoldTask() : DailyTaskBase({"GainGold", "Gain_Gold", Events::dailytask_4, 5}) {}
    void SubscribeTask() override { CountGoldGained(); }
    float NewTarget(int level) const override { return Balance().GetGoldTargetDailyTask(level); }
};

// A task that needs something left to buy.
class ShoppingTask : public DailyTaskBase {
public:
    using DailyTaskBase::DailyTaskBase;

    // Needs the upgrade manager and the gameplay manager to exist already, since neither is tested
    // for null.
    bool CheckCondition() const override {
        const UpgradeData& limits = *UpgradeManager::instance->upgradeData;
        // One item below the limit is enough, so only the lowest level matters: with a limit of
        // 10, levels 10, 10, 9 and 10 give 9, and there is still something to buy.
        const int lowestItem = std::min({DataManager::ArmorLevel(), DataManager::SwordLevel(),
                                         DataManager::BootsLevel(), DataManager::HelmetLevel()});
        // The skills are searched only when equipment and souls are both at their limits. A skill
        // at level 0 counts as something left to buy as long as the limit is above 0.
        return lowestItem < limits.maxEquipmentUpgrade || DataManager::SoulCapacityLevel() < limits.maxSoulUpgrade ||
               std::ranges::any_of(
                   GamePlayManager::Instance->SkillScriptables,
                   [&](const SkillScriptable* skill) { return skill->Level() < limits.maxMagicUpgrade; });
    }
    // The very last purchase may be the one that finished it.
    bool CanBeRestored() const override { return CheckTask() || CheckCondition(); }
};

// Counts upgrades of any row, so its target is a fixed number of purchases, while SpendGoldTask
// scales its target with the level.
class UpgradeTask : public ShoppingTask {
public:
    UpgradeTask() : ShoppingTask({"Upgrade", "upgrade", Events::dailytask_10, 14}) {}
    void SubscribeTask() override { CountUpgrades(); }
    float NewTarget(int) const override { return float(Balance().dailyTaskUpgradeCount); }
};

class SpendGoldTask : public ShoppingTask {
public:
    SpendGoldTask() : ShoppingTask({"SpendGold", "spend_gold", Events::dailytask_5, 13}) {}
    void SubscribeTask() override { CountGoldSpent(); }
    float NewTarget(int level) const override { return Balance().GetSpendGoldDailyTask(level); }
};

class VendorTask : public DailyTaskBase {
public:
    VendorTask() : DailyTaskBase({"Vendor", "vendor", Events::dailytask_11, 29, 17}) {}
    bool CheckCondition() const override {
        return RewardedManager::instance && RewardedManager::instance->IsVendorActive();
    }
    void SubscribeTask() override {
        if (auto* popup = FindInScene<UIVendorController>(true))
            popup->OnVendorUsedEvent.Subscribe(this, [this] { Advance(); });
    }
    float NewTarget(int) const override { return float(Balance().dailyTaskVendorCount); }
    // The prize follows the current level from DataManager, and the level passed in is ignored.
    float NewPrize(int) const override { return Balance().GetPrizeDailyTask(DataManager::CurrentLevel()); }
};

class HealTask : public DailyTaskBase {
public:
    HealTask() : DailyTaskBase({"Heal", "heal", Events::dailytask_8, 28, 19}) {}
    // Without a tutorial manager the answer is no, so the task is not offered in such a scene.
    bool CheckCondition() const override { return TutorialManager::instance && TutorialManager::HealerTutorial(); }
    void SubscribeTask() override {
        if (auto* healer = FindInScene<UIControllerHealer>(true))
            healer->OnHealEvent.Subscribe(this, [this] { Advance(); });
    }
    float NewTarget(int) const override { return float(Balance().dailyTaskHealCount); }
};

// Kills of one kind or, one time in four, of any.
class KillTask : public DailyTaskBase {
public:
    using DailyTaskBase::DailyTaskBase;

    Sprite GetIcon() const override { return enemyType_ ? EnemyPortrait(*enemyType_) : icon; }
    std::string GetTaskName() const override {
        // The subject becomes part of the name, so tasks of one class with different subjects have
        // different names.
        return Concat(DailyTaskBase::GetTaskName(), enemyType_ ? EnumName(*enemyType_) : "any");
    }

protected:
    static constexpr int kAny = -1;

    // The upper bound of Range is excluded, so the draw is 0, 1, 2 or 3. KillEnemyTask relies on
    // the same rule when it draws an index up to the size of its list.
    static bool DrawsAny() { return Random.Range(0, 4) == 0; }
    bool IsWanted(const DeathData& death) const {
        // With no kind chosen, value_or hands back the victim's own type, which equals itself, so
        // every kill by the player passes. With a kind chosen, only that type does.
        return death.isKillByPlayer && death.enemyType == enemyType_.value_or(death.enemyType);
    }
    // When any kind counts, this reports the enum value 0, not kAny.
    int ReportedType() const { return int(enemyType_.value_or(EnemyType())); }

    // Nothing when any kind counts.
    std::optional<EnemyType> enemyType_;
};

class KillEnemyTask : public KillTask {
public:
    KillEnemyTask() : KillTask({"KillEnemy", "kill_enemy_", Events::dailytask_3, 9}) {}

    void SubscribeTask() override {
        CountDeaths([this](const DeathData& death) { return IsWanted(death); });
    }
    void DrawSubject() override {
        // An empty list also leads to kAny, so Range is never asked for an empty range. With five
        // kinds the saved index is 0 to 4. It is a position in dailyTaskEnemies, so reordering
        // that list changes what an already saved index means.
        savedIndex_.Set(DrawsAny() || Kinds().empty() ? kAny : Random.Range(0, int(Kinds().size())));
        // Reading back the value just saved keeps drawing and restoring on one path, so both set
        // enemyType_ by the same rules.
        RestoreSubject();
    }
    bool RestoreSubject() override {
        const int index = savedIndex_.Get();
        // An index past the end, say 7 in a list of five, leaves enemyType_ empty and the answer
        // is false. The saved -1 also leaves it empty, but that is a valid choice and gives true.
        if (index >= 0 && index < std::ssize(Kinds())) enemyType_ = Kinds()[index];
        return enemyType_ || index == kAny;
    }
    float NewTarget(int) const override {
        // A single kind and any kind have separate targets, so the subject must be settled before
        // the target is asked for.
        return float(enemyType_ ? Balance().dailyTaskKillSpecificEnemyCount : Balance().dailyTaskKillEnemyCount);
    }
    std::string GetText() const override {
        return enemyType_ ? Heading(23, targetCount(), EnemyName(*enemyType_, false)) : KillTask::GetText();
    }
    std::string GetUploadFields() const override { return Events::dailytask_3.Format(ReportedType()); }

private:
    static const std::vector<EnemyType>& Kinds() { return DailyTaskManager::instance->dailyTaskEnemies; }

    SavedInt savedIndex_{"EnemyTypeIndex"};
};

class KillBossTask : public KillTask {
public:
    KillBossTask() : KillTask({"KillBoss", "kill_boss_", Events::dailytask_2, 7}) {}

    void SubscribeTask() override {
        // When no kind is chosen IsWanted accepts every kill by the player, so the isBoss test is
        // what keeps ordinary enemies out of the count.
        CountDeaths([this](const DeathData& death) { return death.isBoss && IsWanted(death); });
    }
    void DrawSubject() override {
        // Saves the enum's own number, unlike KillEnemyTask, which saves a list position.
        // Renumbering EnemyType would therefore change the meaning of saved values.
        savedType_.Set(DrawsAny() ? kAny : int(LevelManagerBase::Instance->GetLevelBoss()));
        RestoreSubject();
    }
    bool RestoreSubject() override {
        // The cast comes before any check, so the value may name no enemy at all. IsBoss turns
        // such numbers down, and only a saved kAny is then accepted without a type.
        const auto type = EnemyType(savedType_.Get());
        if (IsBoss(type)) enemyType_ = type;
        return enemyType_ || savedType_.Get() == kAny;
    }
    float NewTarget(int) const override { return float(Balance().dailyTaskKillBossCount); }
    std::string GetText() const override {
        return enemyType_ ? Heading(22, targetCount(), EnemyName(*enemyType_, true)) : KillTask::GetText();
    }
    std::string GetUploadFields() const override { return Events::dailytask_2.Format(ReportedType(), count()); }

private:
    static bool IsBoss(EnemyType type) {
        // Numbers without a name are refused before an asset path is built from them. The PVP
        // player is refused whatever its data says.
        if (EnumName(type).empty() || type == EnemyType::enemyPlayerPVP) return false;
        const EnemyData* data = Asset<EnemyData>::Load(Concat("Enemies#", type));
        // A type whose data cannot be loaded is not taken for a boss.
        return data && data->isBoss;
    }

    SavedInt savedType_{"BossEnemyTypeIndex"};
};

class KillEnemyWithSkillTask : public DailyTaskBase {
public:
    KillEnemyWithSkillTask() : DailyTaskBase({"KillEnemyWithSkill", "kill_with_skill_", Events::dailytask_9, 20}) {}

    // DrawSubject picks from the same list, so this must hold before a subject is drawn.
    bool CheckCondition() const override { return !OwnedSkills().empty(); }
    void SubscribeTask() override {
        // The skill alone decides. Unlike IsWanted, this does not ask whether the player made the
        // kill.
        CountDeaths([this](const DeathData& death) { return death.killSkill == targetSkill_; });
    }
    void DrawSubject() override {
        const std::vector<SkillScriptable*> owned = OwnedSkills();
        targetSkill_ = Random.Pick(owned);
        savedSkill_.Set(targetSkill_->skillId);
    }
    // Restoring never reports failure: a saved id that is no longer in the catalogue is replaced
    // by a newly drawn skill, whose id is saved in its place. That fallback needs an owned skill,
    // as any draw does.
    bool RestoreSubject() override {
        const auto& catalogue = GamePlayManager::Instance->SkillScriptables;
        // The search goes by id and not by position, so the catalogue can be reordered without
        // changing a saved task.
        const auto found = std::ranges::find(catalogue, savedSkill_.Get(), [](auto skill) { return skill->skillId; });
        if (found != catalogue.end()) {
            targetSkill_ = *found;
        } else {
            DrawSubject();
        }
        return true;
    }
    float NewTarget(int) const override { return float(Balance().dailyTaskKillEnemyWithSkillCount); }
    // Reads the skill directly, so it must not be called before a subject has been drawn or
    // restored.
    Sprite GetIcon() const override { return targetSkill_->image; }
    std::string GetTaskName() const override { return DailyTaskBase::GetTaskName() + targetSkill_->skillId; }

private:
    static std::vector<SkillScriptable*> OwnedSkills() {
        std::vector<SkillScriptable*> owned;
        for (SkillScriptable* skill : GamePlayManager::Instance->SkillScriptables) {
            // Level 0 means that the skill has not been acquired and cannot be a subject.
            if (skill->Level() > 0) owned.push_back(skill);
        }
        return owned;
    }

    Asset<SkillScriptable> targetSkill_;
    SavedText savedSkill_{"SkillID"};
};

}  // namespace

REGISTER_COMPONENT(SoulTask);
REGISTER_COMPONENT(DamageTask);
REGISTER_COMPONENT(GainGoldTask);
REGISTER_COMPONENT(UpgradeTask);
REGISTER_COMPONENT(SpendGoldTask);
REGISTER_COMPONENT(VendorTask);
REGISTER_COMPONENT(HealTask);
REGISTER_COMPONENT(KillEnemyTask);
REGISTER_COMPONENT(KillBossTask);
REGISTER_COMPONENT(KillEnemyWithSkillTask);
REGISTER_COMPONENT(TaskDoneTask);

void TaskDoneTask::SetProgress() {
    // The count rises before the event is raised, so a row that listens, such as
    // UIDailyTaskContent, redraws itself with the new number.
    Advance();
    OnTaskUpdate.Raise(*this);
}

float TaskDoneTask::NewTarget(int) const {
    // Counts the tasks active at the moment of asking, so the other tasks must already be in the
    // list. Five of them give a target of 5; the special task is not in the list and does not
    // count itself.
    return float(DailyTaskManager::instance->ActiveTasks.size());
}

float TaskDoneTask::NewPrize(int level) const {
    return Balance().GetAllTaskCompletePrizeDailyTask(level);
}

}  // namespace game
