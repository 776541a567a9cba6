// Fights each kind of enemy that ships.
#include <set>

#include "engine/content/files.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/camera_controller.h"
#include "game/combat/characters/attack_system_base.h"
#include "game/combat/characters/player/player_agent.h"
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

// Seconds of game time that a test waits for an enemy to get through its skills.
constexpr float kPatience = 120;

// Names the kinds in the data file, or just those marked as bosses. A kind added to the file is
// tested without a change here.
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
    // The scene paths of all objects with one of the given components, grouped in the order of
    // Parts. Duplicates stay, so two lists differ even when there is just one more object of the
    // same path.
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
    // Wounds are whole numbers, so the damage is rounded up before it is looked for: 10.5 matches
    // a wound of 11.
    bool WasWounded(float damage) const { return std::ranges::count(wounds, std::ceil(damage)) > 0; }
    // What a skill of the caster takes off the hero: its share of the caster's damage, rounded up as wounds are.
    static float WoundOf(const SkillScriptable& skill, const EnemyBase& caster) {
        // A skill of 150 percent cast with a damage of 7 gives 1050 / 100 = 10.5, which wounds for
        // 11.
        return std::ceil(skill.damagePercentage * caster.characterStats.damage / 100);
    }
};

TEST_P(EveryKind, UsesAllItHasHurtsTheHeroDiesAndLeavesNothing) {
    // For a thief to steal.
    DataManager::SetSoul(10);
    const size_t othersBefore = EnemyHolderBase::instance->Enemies.size();
    const std::vector<std::string> tracesBefore = TracesOfFighting();
    const Handle<EnemyBase> enemy = Summon(GetParam());
    const Handle<SkillSystemBase> skills = enemy->GetComponent<SkillSystemBase>();
    // The damage and the skill list are copied, because the enemy may blow itself up before the
    // checks below read them.
    const float damage = enemy->characterStats.damage;
    const auto list = skills ? skills->unlockedSkills : std::vector<Asset<SkillScriptable>>{};

    std::set<int> cast;
    // Ends early once each skill has been cast and each one that deals damage has left a wound of
    // its size. The checks after it name what was missing if time runs out instead.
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
    // Waiting first for the end of a cast and then for the next one catches the boss at the start
    // of a cast, not somewhere in the middle.
    if (enemy && enemy->IsBoss()) StepUntil([&] { return skills->isAttack; }, kPatience);
    // Strikes again each frame until the handle is empty, since one blow is not enough for an
    // enemy that is immune for a while.
    EXPECT_TRUE(StepUntil([&] { return !enemy || (Kill(*enemy), false); }, 10));
    // Lingering things such as ground fire and webs need time to fade before the scene is compared
    // with how it was.
    StepSeconds(11);
    EXPECT_EQ(TracesOfFighting(), tracesBefore);
    EXPECT_EQ(EnemyHolderBase::instance->Enemies.size(), othersBefore);
    // A slow of 1 is full speed, so no web or similar effect still holds the hero.
    EXPECT_EQ(Player::Instance->characterEffect.slow, 1);
}

// It walks up to its swing's reach, and from there it must be able to cast too.
TEST_P(EveryKind, StopsWithinTheReachOfItsCasts) {
    const Handle<EnemyBase> enemy = Summon(GetParam());
    // Null for a kind that has no skills, which then has nothing to compare.
    const SkillSystemBase* skills = enemy->GetComponent<SkillSystemBase>();
    if (skills && !skills->unlockedSkills.empty()) EXPECT_LE(enemy->attackSystemBase->attackRange, skills->attackRange);
}

using EveryBoss = EveryKind;

TEST_P(EveryBoss, IsImmuneUntilItsHarmlessIntroHasEnded) {
    // The intro has to count as not yet seen, or the boss would not wait for it.
    BossReviewManager::SetIsReviewBefore(false);
    const Handle<EnemyBase> boss = Summon(GetParam(), 20), twin = Summon(GetParam(), 24);
    // The twin is inactive during the intro, and its immunity must end all the same.
    twin->GetObject().SetActive(false);
    Strike(*boss, 10);
    EXPECT_EQ(boss->healthSystemBase->Health(), boss->characterStats.health);

    BossReviewManager::instance->BeginReview();
    EXPECT_FALSE(Player::Instance->playerJoystick->isActive);
    // The flag turns true at the end of the intro, which has seven seconds for it. By then the
    // controls and the camera must be the player's again.
    ASSERT_TRUE(StepUntil(BossReviewManager::IsReviewBefore, 7));
    EXPECT_TRUE(Player::Instance->playerJoystick->isActive);
    EXPECT_TRUE(CameraController::Instance->isFollow);
    EXPECT_TRUE(wounds.empty());
    EXPECT_FALSE(boss->healthSystemBase->isImmune || twin->healthSystemBase->isImmune);
}

TEST_P(EveryBoss, StandsStillInAPauseAndOutlivesTheHerosDeathInMidSkill) {
    const Handle<EnemyBase> boss = Summon(GetParam());
    const Handle<SkillSystemBase> skills = boss->GetComponent<SkillSystemBase>();
    // Waits out a running cast before it waits for the next, so the caller stands at the first
    // frame of a new one. It gives false if either wait runs out.
    const auto nextCast = [&] {
        return StepUntil([&] { return !skills->isAttack; }, kPatience) &&
               StepUntil([&] { return skills->isAttack; }, kPatience);
    };
    // The boss comes first and then each skill object in the scene, so a projectile that moves,
    // appears or vanishes in the pause changes the list.
    const auto places = [&] {
        std::vector<Vec3> all{boss->Position()};
        for (const SkillBase* skill : FindAllInScene<SkillBase>()) all.push_back(skill->Position());
        return all;
    };

    ASSERT_TRUE(nextCast());
    // Goes through one whole cast in slices, a pause and then a quarter of a second of play, so
    // the pause is tried at many moments of it.
    while (skills->isAttack) {
        Time::SetScale(0);
        // What was already due still happens.
        Step(2);
        const std::pair before(places(), wounds.size());
        Step(4);
        EXPECT_EQ(std::pair(places(), wounds.size()), before);
        // Time has to run again before the next slice, or the cast would never end and neither
        // would the loop.
        Time::SetScale(1);
        StepSeconds(0.25f);
    }

    // The hero dies as many times as the boss has skills, each time just as a cast begins, so a
    // boss that takes its skills in turn is cut off in different ones.
    for (size_t i = 0; i < skills->unlockedSkills.size(); ++i) {
        ASSERT_TRUE(nextCast());
        KillPlayer();
        StepSeconds(2);
        ReviveHero();
    }
    wounds.clear();
    EXPECT_TRUE(nextCast());
    // After all those deaths the boss must still be able to hurt the hero and to be hurt itself.
    EXPECT_TRUE(StepUntil([&] { return !wounds.empty() && !boss->healthSystemBase->isImmune; }, kPatience));
}

// The ground just beyond a shown telegraph's outline, `margin` from it, nearest first; nothing when the hero stands
// that far out already.
std::vector<Vec3> WaysOff(const Indicator& telegraph, Vec3 hero, float margin) {
    const SpriteRenderer* outline = telegraph.IndicatorSprite;
    if (!outline || !outline->GetObject().IsShown()) return {};
    const Pose& pose = outline->GetObject().WorldPose();
    std::vector<std::pair<float, Vec3>> ways;
    if (outline->sprite.Name() == "fx/telegraph_ring") {
        const Vec3 centre = pose.position.WithY(hero.y);
        // An outline of size 10 at scale 0.5 has a radius of 10 / 2 * 0.5 = 2.5, and a margin of
        // 0.3 makes it 2.8.
        const float radius = outline->size.x / 2 * pose.scale.x + margin;
        const Vec3 away = (hero - centre).Flat();
        if (away.Length() >= radius) return {};
        // A hero at the very centre has no direction away from it, so a fixed one stands in for a
        // vector that could not be normalized.
        const Vec3 heading = away.Length() > 0.01f ? away.Normalized() : -Vec3::Forward();
        // Sixteen steps of 22.5 degrees go once round the ring. Step 0 is straight outward and so
        // the shortest way.
        for (int step = 0; step < 16; ++step) {
            const Vec3 way = centre + Quat::Euler({0, 22.5f * step, 0}) * heading * radius;
            ways.emplace_back(Distance(way, hero), way);
        }
    } else {
        // A lane, which in its own axes runs from its pivot along +z.
        const Vec3 local = pose.InverseTransformPoint(hero);
        // The pivot is a fraction of the size: a lane 4 wide with its pivot at 0.5 runs from -2 to
        // 2.
        const float left = -outline->pivot.x * outline->size.x, right = left + outline->size.x;
        const float near = -outline->pivot.y * outline->size.y, far = near + outline->size.y;
        // The margin is given in world units and the comparison is made in the lane's own, so it
        // is divided by the scale: 0.3 at a scale of 2 becomes 0.15.
        const float marginX = margin / pose.scale.x, marginZ = margin / pose.scale.z;
        if (local.x <= left - marginX || local.x >= right + marginX || local.z <= near - marginZ ||
            local.z >= far + marginZ) {
            return {};
        }
        // One way straight over each of the four sides, which are the shortest ways out of a
        // rectangle.
        for (const Vec3 beyond : {Vec3{left - marginX, local.y, local.z}, Vec3{right + marginX, local.y, local.z},
                                  Vec3{local.x, local.y, near - marginZ}, Vec3{local.x, local.y, far + marginZ}}) {
            const Vec3 way = pose.TransformPoint(beyond).WithY(hero.y);
            ways.emplace_back(Distance(way, hero), way);
        }
    }
    // Sorted by the distance alone, since Vec3 has no natural order to fall back on.
    std::ranges::sort(ways, {}, [](const auto& way) { return way.first; });
    std::vector<Vec3> places;
    for (const auto& [distance, way] : ways) places.push_back(way);
    return places;
}

TEST_P(EveryBoss, NeverHitsAHeroWhoKeepsOffItsTelegraphs) {
    // Beyond his own radius, which the skills' volumes already leave out.
    constexpr float kMargin = 0.3f;
    constexpr float kRoomRadius = 16;
    const Handle<EnemyBase> boss = Summon(GetParam(), 14);
    const Handle<SkillSystemBase> skills = boss->GetComponent<SkillSystemBase>();
    const auto& list = skills->unlockedSkills;
    const auto hurtBy = [&](size_t index) { return WoundOf(*list[index], *boss); };
    // The skills whose telegraphs he has stepped off, and the wounds that each of them gave him all the same.
    std::map<size_t, int> telegraphed;
    std::set<size_t> cast;
    // WaysOff gives nothing for a place that is clear of a telegraph, so any result means the
    // place is on one.
    const auto isOnRed = [](Vec3 place) {
        return std::ranges::any_of(FindAllInScene<Indicator>(), [&](const Indicator* telegraph) {
            return !WaysOff(*telegraph, place, kMargin).empty();
        });
    };
    // He walks, so he keeps to the ground, and he stays in the boss's room.
    const auto isGround = [&](Vec3 place) {
        // Heights are left out of the distance, and the navigation mesh must lie within 0.3 of the
        // place.
        return Distance(place.Flat(), room->Position().Flat()) < kRoomRadius && SampleNavMesh(place, 0.3f);
    };
    const auto keepOff = [&] {
        Player& hero = *Player::Instance;
        const Vec3 here = hero.Position();
        if (!isOnRed(here)) return;
        // try_emplace leaves an existing count alone, so stepping off the same skill's telegraph
        // again does not wipe earlier wounds.
        if (skills->isAttack) telegraphed.try_emplace(size_t(skills->currentSkillIndex), 0);
        std::vector<Vec3> ways;
        for (const Indicator* telegraph : FindAllInScene<Indicator>()) {
            std::ranges::copy(WaysOff(*telegraph, here, kMargin), std::back_inserter(ways));
        }
        // Where several overlap, the way off one may lie on another.
        for (float radius = 2; radius <= 16; radius += 2) {
            for (int step = 0; step < 16; ++step) {
                ways.push_back(here + Quat::Euler(0, 22.5f * step, 0) * Vec3{0, 0, radius});
            }
        }
        std::ranges::sort(ways, {}, [&](Vec3 way) { return Distance(way, here); });
        // The ways are sorted by distance, so the first that fits is the shortest move.
        const auto safe = std::ranges::find_if(ways, [&](Vec3 way) { return isGround(way) && !isOnRed(way); });
        // If no place fits he still takes the shortest way. There is always one, because the rings
        // above have added 8 * 16 = 128.
        hero.playerAgent->agent->Warp(safe != ways.end() ? *safe : ways.front());
    };
    const auto countWounds = [&] {
        // The exchange empties the list, so no wound is counted in two frames.
        for (const float wound : std::exchange(wounds, {})) {
            // A wound is told apart by its size alone, so it counts against each telegraphed skill
            // that deals exactly that much.
            for (auto& [index, count] : telegraphed) count += wound == hurtBy(index);
        }
    };
    StepUntil(
        [&] {
            // Stepping off comes first, because it enters the current skill in the map before this
            // frame's wounds are matched against it.
            keepOff();
            countWounds();
            if (skills->isAttack) cast.insert(size_t(skills->currentSkillIndex));
            return cast.size() == list.size() && !skills->isAttack;
        },
        kPatience);
    // The last blow may still be on its way.
    StepUntil([&] { return keepOff(), countWounds(), false; }, 3);
    EXPECT_EQ(cast.size(), list.size());
    for (const auto& [index, count] : telegraphed) {
        EXPECT_EQ(count, 0) << "skill " << index << " hit beside its telegraph";
    }
}

// How far a telegraph's fill has grown, from 0 to 1: a disc widens, a lane lengthens.
float FillOf(const Indicator& telegraph) {
    const Vec3 scale = telegraph.FillSprite->LocalScale();
    return telegraph.IndicatorSprite->sprite.Name() == "fx/telegraph_ring" ? scale.x : scale.z;
}

TEST_P(EveryBoss, StrikesAHeroOnItsTelegraphOnlyOnceItIsFull) {
    // What a blow a frame or two early would show.
    constexpr float kNearlyFull = 0.9f;
    constexpr float kRecentSeconds = 0.1f;
    const Handle<EnemyBase> boss = Summon(GetParam(), 14);
    const Handle<SkillSystemBase> skills = boss->GetComponent<SkillSystemBase>();
    const auto& list = skills->unlockedSkills;
    const auto hurtBy = [&](size_t index) { return WoundOf(*list[index], *boss); };
    // The skills that put a telegraph down while they were cast; a blow of another, or one that could be another's,
    // tells nothing.
    std::set<size_t> telegraphed, cast;
    std::set<const Indicator*> shown;
    // True only if the wound fits at least one skill and each skill it fits has shown a telegraph.
    // If two skills both wound for 12 and one has shown none, a wound of 12 is passed over, as is
    // one that fits no skill.
    const auto isTelegraphedBlow = [&](float wound) {
        bool isOfOne = false;
        for (size_t i = 0; i < list.size(); ++i) {
            if (wound == hurtBy(i) && !telegraphed.contains(i)) return false;
            isOfOne = isOfOne || wound == hurtBy(i);
        }
        return isOfOne;
    };
    // The fullest telegraph that he has stood on lately, and when.
    float fullest = 0, fullestAt = -1;
    StepUntil(
        [&] {
            const Vec3 hero = Player::Instance->Position();
            float fill = 0;
            bool isOnRed = false;
            std::set<const Indicator*> nowShown;
            for (const Indicator* telegraph : FindAllInScene<Indicator>()) {
                if (!telegraph->IndicatorSprite->GetObject().IsShown()) continue;
                nowShown.insert(telegraph);
                // A telegraph that was not shown in the last frame has just been put down, so it
                // belongs to the skill now being cast.
                if (skills->isAttack && !shown.contains(telegraph)) {
                    telegraphed.insert(size_t(skills->currentSkillIndex));
                }
                // Without a margin, an empty result means that the hero stands outside this one.
                if (WaysOff(*telegraph, hero, 0).empty()) continue;
                isOnRed = true;
                fill = std::max(fill, FillOf(*telegraph));
            }
            // The set is replaced and not added to, so a telegraph that is hidden and shown again
            // counts as new.
            shown = std::move(nowShown);
            // A fuller reading always replaces the old one, an emptier one only when the old is
            // over 0.1 seconds old. After a reading of 1, a fresh telegraph at 0.1 is ignored for
            // that long.
            if (isOnRed && (fill >= fullest || Time::Now() - fullestAt > kRecentSeconds)) {
                fullest = fill;
                fullestAt = Time::Now();
            }
            for (const float wound : std::exchange(wounds, {})) {
                // The telegraph may be gone by the time the blow lands, so the fill remembered
                // from the last 0.1 seconds is what gets judged.
                if (isTelegraphedBlow(wound) && Time::Now() - fullestAt <= kRecentSeconds) {
                    EXPECT_GE(fullest, kNearlyFull) << "a blow of " << wound << " before its telegraph was full";
                }
            }
            if (skills->isAttack) cast.insert(size_t(skills->currentSkillIndex));
            return cast.size() == list.size() && !skills->isAttack;
        },
        kPatience);
    EXPECT_EQ(cast.size(), list.size());
}

// The kind becomes part of the test's name. GoogleTest takes only letters, digits and underscores
// there, so names in the data file must keep to these.
const auto kByName = [](const testing::TestParamInfo<std::string>& kind) { return kind.param; };
INSTANTIATE_TEST_SUITE_P(Shipped, EveryKind, testing::ValuesIn(Kinds(false)), kByName);
// EveryBoss is the same class under a second name, which gives the boss tests a suite that runs on
// bosses alone.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryBoss, testing::ValuesIn(Kinds(true)), kByName);

}  // namespace

}  // namespace game
