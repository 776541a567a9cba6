// Fights each kind of enemy that ships.
#include <set>

#include "engine/content/files.h"
#include "game/combat/camera_controller.h"
#include "game/combat/characters/attack_system_base.h"
#include "game/combat/characters/player/player_joystick.h"
#include "game/combat/characters/skill_system_base.h"
#include "game/combat/enemies/boss/boss.h"
#include "game/combat/enemies/boss/boss_review_manager.h"
#include "game/combat/enemies/boss/boss_review_system.h"
#include "game/combat/enemies/enemy_holder.h"
#include "game/combat/enemies/enemy_test.h"
#include "game/combat/skills/fire_elemental_trail.h"
#include "game/combat/skills/ground_patches.h"
#include "game/combat/skills/indicator.h"
#include "game/combat/skills/skill_base.h"
#include "game/combat/skills/summon_skills.h"

namespace game {
namespace {

constexpr float kPatience = 120;

std::vector<std::string> Kinds(bool onlyBosses) {
    std::vector<std::string> kinds;
    const Json& all = *LoadContentJson("data/Enemies.json");
    for (const std::string& name : all.Keys()) {
        // The arena's opponent has tests of its own.
        if (name != "enemyPlayerPVP" && (!onlyBosses || all[name]["isBoss"].AsBool())) kinds.push_back(name);
    }
    return kinds;
}

template <class... Parts>
std::vector<std::string> PathsOf() {
    std::vector<std::string> paths;
    const auto add = [&](const auto& parts) {
        for (const auto& part : parts) paths.push_back(part->GetObject().Path());
    };
    (add(FindAllInScene<Parts>()), ...);
    // The town's archers practise all the while.
    std::erase(paths, "VillagerArrow");
    return paths;
}

std::vector<std::string> TracesOfFighting() {
    return PathsOf<SkillBase, Indicator, FireSpiritGroundFire, WebGround, FireElementalTrail, TentacleSkill,
                   BossReviewObjects>();
}

class EveryKind : public EnemyTest, public testing::WithParamInterface<std::string> {
protected:
    bool WasWounded(float damage) const { return std::ranges::count(wounds, std::ceil(damage)) > 0; }
};

TEST_P(EveryKind, UsesAllItHasHurtsTheHeroDiesAndLeavesNothing) {
    // For a thief to steal.
    DataManager::SetSoul(10);
    const size_t othersBefore = EnemyHolderBase::instance->Enemies.size();
    const std::vector<std::string> tracesBefore = TracesOfFighting();
    const Handle<EnemyBase> enemy = Summon(GetParam());
    const Handle<SkillSystemBase> skills = enemy->GetComponent<SkillSystemBase>();
    const float damage = enemy->characterStats.damage;
    const auto list = skills ? skills->unlockedSkills : std::vector<Asset<SkillScriptable>>{};

    std::set<int> cast;
    StepUntil(
        [&] {
            if (skills && skills->isAttack) cast.insert(skills->currentSkillIndex);
            return !wounds.empty() && cast.size() == list.size() &&
                   std::ranges::all_of(list, [&](SkillScriptable* skill) {
                       return skill->damagePercentage == 0 || WasWounded(skill->damagePercentage * damage / 100);
                   });
        },
        kPatience);
    EXPECT_FALSE(wounds.empty());
    EXPECT_EQ(cast.size(), list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const float share = list[i]->damagePercentage;
        EXPECT_TRUE(share == 0 || WasWounded(share * damage / 100)) << "skill " << i << " never hurt";
    }

    // A boss is cut down with its telegraph on the ground.
    if (enemy && enemy->IsBoss()) StepUntil([&] { return !skills->isAttack; }, kPatience);
    if (enemy && enemy->IsBoss()) StepUntil([&] { return skills->isAttack; }, kPatience);
    EXPECT_TRUE(StepUntil([&] { return !enemy || (Kill(*enemy), false); }, 10));
    StepSeconds(11);
    EXPECT_EQ(TracesOfFighting(), tracesBefore);
    EXPECT_EQ(EnemyHolderBase::instance->Enemies.size(), othersBefore);
    EXPECT_EQ(Player::Instance->characterEffect.slow, 1);
}

// It walks up to its swing's reach, and from there it must be able to cast too.
TEST_P(EveryKind, StopsWithinTheReachOfItsCasts) {
    const Handle<EnemyBase> enemy = Summon(GetParam());
    const SkillSystemBase* skills = enemy->GetComponent<SkillSystemBase>();
    if (skills && !skills->unlockedSkills.empty()) EXPECT_LE(enemy->attackSystemBase->attackRange, skills->attackRange);
}

using EveryBoss = EveryKind;

TEST_P(EveryBoss, IsImmuneUntilItsHarmlessIntroHasEnded) {
    BossReviewManager::SetIsReviewBefore(false);
    const Handle<EnemyBase> boss = Summon(GetParam(), 20), twin = Summon(GetParam(), 24);
    twin->GetObject().SetActive(false);
    Strike(*boss, 10);
    EXPECT_EQ(boss->healthSystemBase->Health(), boss->characterStats.health);

    BossReviewManager::instance->BeginReview();
    EXPECT_FALSE(Player::Instance->playerJoystick->isActive);
    ASSERT_TRUE(StepUntil(BossReviewManager::IsReviewBefore, 7));
    EXPECT_TRUE(Player::Instance->playerJoystick->isActive);
    EXPECT_TRUE(CameraController::Instance->isFollow);
    EXPECT_TRUE(wounds.empty());
    EXPECT_FALSE(boss->healthSystemBase->isImmune || twin->healthSystemBase->isImmune);
}

TEST_P(EveryBoss, StandsStillInAPauseAndOutlivesTheHerosDeathInMidSkill) {
    const Handle<EnemyBase> boss = Summon(GetParam());
    const Handle<SkillSystemBase> skills = boss->GetComponent<SkillSystemBase>();
    const auto nextCast = [&] {
        return StepUntil([&] { return !skills->isAttack; }, kPatience) &&
               StepUntil([&] { return skills->isAttack; }, kPatience);
    };
    const auto places = [&] {
        std::vector<Vec3> all{boss->Position()};
        for (const SkillBase* skill : FindAllInScene<SkillBase>()) all.push_back(skill->Position());
        return all;
    };

    ASSERT_TRUE(nextCast());
    while (skills->isAttack) {
        Time::SetScale(0);
        // What was already due still happens.
        Step(2);
        const std::pair before(places(), wounds.size());
        Step(4);
        EXPECT_EQ(std::pair(places(), wounds.size()), before);
        Time::SetScale(1);
        StepSeconds(0.25f);
    }

    for (size_t i = 0; i < skills->unlockedSkills.size(); ++i) {
        ASSERT_TRUE(nextCast());
        KillPlayer();
        StepSeconds(2);
        ReviveHero();
    }
    wounds.clear();
    EXPECT_TRUE(nextCast());
    EXPECT_TRUE(StepUntil([&] { return !wounds.empty() && !boss->healthSystemBase->isImmune; }, kPatience));
}

const auto kByName = [](const testing::TestParamInfo<std::string>& kind) { return kind.param; };
INSTANTIATE_TEST_SUITE_P(Shipped, EveryKind, testing::ValuesIn(Kinds(false)), kByName);
INSTANTIATE_TEST_SUITE_P(Shipped, EveryBoss, testing::ValuesIn(Kinds(true)), kByName);

}  // namespace

}  // namespace game
