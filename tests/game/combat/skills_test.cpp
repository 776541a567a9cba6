/*
 * Casts skills from their templates in a scene that is stepped frame by frame, and checks when
 * they strike, whom, how often and what they leave behind. The fixture builds the ground, player
 * and camera; Stand adds targets or casters that do nothing by themselves and note the strikes on
 * them, while strikes on the player are counted in playerHits. Prepare makes and initialises a
 * skill and Cast also starts it, both with the fixture's one entry, so a test fills in entry
 * first. Then the test steps time and reads the notes. Expected frame numbers rest on 60 frames to
 * a second.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/combat/characters/player/player_items.h"
#include "game/combat/characters/player/player_skill_system.h"
#include "game/combat/enemies/boss/boss.h"
#include "game/combat/enemies/enemy_holder.h"
#include "game/combat/skills/attached_skill.h"
#include "game/combat/skills/fire_elemental_trail.h"
#include "game/combat/skills/ground_patches.h"
#include "game/combat/skills/indicator.h"
#include "game/combat/skills/lobbed_skills.h"
#include "game/combat/skills/piercing_archer_skill.h"
#include "game/combat/skills/summon_skills.h"
#include "game/combat/skills/target_skill.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/game_play_manager.h"
#include "support/scene_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Notes the frames in which skills strike it.
class Tally : public HealthSystemBase {
public:
    // The strike is not passed on to the base class, so a dummy loses no health here and outlives
    // any number of strikes; a test ends it with Kill or by destroying it. Strikes without a skill
    // are not noted.
    void Hit(CharacterBase* origin, Vec3 originPos, float damage, SkillScriptable* skill) override {
        if (skill) frames.push_back(Time::Frame());
    }

    // One entry for each strike, in order, so the size is the number of strikes and the front is
    // the first of them.
    std::vector<int64_t> frames;
};

// A boss, and so an enemy, that just stands there.
class Dummy : public Boss {
public:
    // With these steps empty, nothing in them moves the dummy or fills in its fields; Stand has to
    // do the latter by hand.
    void CreationStep() override {}
    void FirstFrameStep() override {}
    void FrameStep() override {}
    void LateStep() override {}
    void DisableStep() override {}
    void DestroyStep() override {}

    // Needs the Tally that Stand adds. The reference points into that component, so read it before
    // the dummy is destroyed.
    const std::vector<int64_t>& Hits() const { return GetComponent<Tally>()->frames; }
    void Kill() { healthSystemBase->Death(nullptr, 1, nullptr); }
};

// GoogleTest builds the fixture anew for each test, so changes to entry and playerHits do not
// carry over.
class Skills : public SceneTest {
protected:
    Skills() {
        Spawn(R"({"children": [
            {"extends": "Foundation/Scene"},
            {"extends": "Enemies/Registry"},
            {"extends": "World/Ground", "position": [0, -1, 0], "scale": [200, 2, 200]},
            {"components": {"NavGround": {"size": [100, 100]}, "NavSurface": {"bakeOnCreation": true}}},
            {"extends": "Characters/Player"},
            {"extends": "Characters/Camera"}]})");
        player = Player::Instance;
        player->healthSystemBase->OnHit.Subscribe(player.Get(), [this] { ++playerHits; });
        Step(2);
    }

    static Dummy& Stand(Vec3 position) {
        // The capsule rises from the dummy's position: centre 2 and height 4 span 0 to 4 above it.
        // With radius 1, a dummy 7 units away is met after 6.
        Object& object = Spawn(R"({"tag": "Enemy", "components": {
            "CapsuleCollider": {"layer": "Enemy", "center": [0, 2, 0], "radius": 1, "height": 4}}})");
        object.SetPosition(position);
        Dummy& dummy = object.AddComponent<Dummy>();
        dummy.healthSystemBase = object.AddComponent<Tally>().Init(&dummy);
        dummy.posParticle = &object;
        dummy.isOnCam = dummy.isActive = true;
        dummy.characterStats.damage = 5;
        return dummy;
    }

    // Stops short of StartSkill, for tests that must still give the skill its targets or change
    // its caster before it runs.
    Handle<SkillBase> Prepare(std::string path, CharacterBase& caster, CharacterBase* target = nullptr) {
        const Handle skill = Template<SkillBase>("Skills/" + path).Instantiate(&caster.GetObject());
        skill->Init(&caster, &entry, 1, target);
        return skill;
    }

    Handle<SkillBase> Cast(std::string path, CharacterBase& caster, CharacterBase* target = nullptr) {
        const Handle skill = Prepare(std::move(path), caster, target);
        skill->StartSkill({});
        return skill;
    }

    Handle<Player> player;
    int playerHits = 0;
    SkillScriptable entry{.skillId = "test"};
};

TEST_F(Skills, EveryCatalogueSkillHurtsInARealFightAndLeavesNothingBehind) {
    EnemyHolderBase& holder = *EnemyHolderBase::instance;
    std::vector<float> damages;
    holder.OnDamage.Subscribe(&holder, [&](float damage) { damages.push_back(damage); });
    // The goblins fight back for seconds on end, and the player has to last through the whole
    // catalogue.
    player->healthSystemBase->isImmune = true;
    const auto& catalogue = GamePlayManager::Instance->SkillScriptables;
    ASSERT_FALSE(catalogue.empty());

    for (SkillScriptable* skill : catalogue) {
        SCOPED_TRACE(skill->skillId);
        skill->SetIsSelected(true);
        player->playerSkillSystem->SetSkillSet();
        const Handle enemy = holder.CreateEnemy(Asset<EnemyData>::Load("Enemies#goblin"), player->Forward() * 4, {});
        holder.AddEnemy(enemy);
        Step(2);
        // Enough health to survive six seconds of blows, so that the skill always has someone to
        // strike.
        enemy->healthSystemBase->SetHealth(1e6);
        damages.clear();
        StepSeconds(6);
        // Other damage may stand in the list as well; one strike of exactly the skill's own
        // damage, rounded up, is enough.
        EXPECT_THAT(damages, Contains(std::ceil(skill->GetSkillDamage(0) * player->characterStats.damage)));

        DestroyNow(&enemy->GetObject());
        // The list is emptied by hand so that the next skill meets only its own enemy.
        holder.Enemies.clear();
        skill->SetIsSelected(false);
        StepSeconds(8);
        EXPECT_FALSE(FindInScene<SkillBase>(true));
        // An effect without a parent is one that was left loose in the scene.
        for (const ParticleSystem* effect : FindAllInScene<ParticleSystem>()) {
            EXPECT_TRUE(effect->GetObject().Parent()) << effect->GetObject().Path();
        }
    }
}

TEST_F(Skills, AnUpgradeRaisesCostDamageAndTheChainByOneStep) {
    entry = {.skillId = "test", .damagePercentage = 200, .chainCount = 2, .costBase = 100};
    entry.Upgrade();
    entry.Upgrade();
    // After two upgrades the count of 2 and the level together make 4. The cost has been
    // multiplied twice, and the 200 percent appear as the factor 2 on the magic for 3, which is
    // two upgrades and the argument 1.
    EXPECT_EQ(entry.chainCount + entry.Level(), 4);
    EXPECT_FLOAT_EQ(entry.GetSkillCost(), 100 * std::pow(Balance().magicUpgradeCostMultiplier, 2));
    EXPECT_FLOAT_EQ(entry.GetSkillDamage(1), 2 * Balance().GetMagic(3));
}

TEST_F(Skills, TheCyclesStrikeAsTheEntrySays) {
    const struct {
        const char* path;
        bool isSingle;
        // Seconds. With 10, the ring strikes five times, or once if isSingle is set; with 0 it
        // never strikes. The 12 seconds stepped below outlast the longest case, so the skill must
        // be gone by then.
        float duration;
        size_t strikes;
    } cases[] = {
        {"Player/FlameRing", false, 10, 5},   {"Player/FlameRing", true, 10, 1},   {"Player/FlameRing", false, 0, 0},
        {"Player/StaticField", false, 10, 5}, {"Player/StaticField", true, 10, 1}, {"Player/StaticField", true, 0, 0},
        {"Player/Blizzard", false, 5, 3},     {"Player/Meteor", false, 10, 1},     {"Player/EarthSlam", false, 10, 1}};
    for (const auto& [path, isSingle, duration, strikes] : cases) {
        Dummy& victim = Stand({0, 0, 7});
        entry.isSingleAttack = isSingle;
        entry.duration = duration;
        const Handle skill = Cast(path, *player);
        StepSeconds(12);
        EXPECT_EQ(victim.Hits().size(), strikes) << path << " " << isSingle << " " << duration;
        EXPECT_FALSE(skill) << path;
        // The next victim stands on the same spot, so this one has to go first.
        victim.Kill();
    }
    // The player cast all of these and must not have been struck by his own skills.
    EXPECT_EQ(playerHits, 0);
}

TEST_F(Skills, ALoopFadesWhenItsCasterDiesMidCycle) {
    entry.duration = 10;
    Dummy& caster = Stand({0, 0, 20});
    const Handle ring = Cast("Player/FlameRing", caster).As<AttachedTimerSkill>();
    StepSeconds(1);
    // The source is still asked about after the ring has gone, so the test keeps its own handle to
    // it.
    const Handle<AudioSource> source = ring->LoopSound->audioSource();
    ASSERT_TRUE(source && source->IsPlaying() && source->loop);

    // One second into a cycle of ten, so the ring cannot have ended by itself. Half a second is
    // then enough for the sound to fade out.
    Destroy(caster.GetObject());
    StepSeconds(0.5f);
    EXPECT_FALSE(ring);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Skills, ACrowdIsStruckOverSeveralFramesEvenWhenTheSkillIsGone) {
    std::vector<Dummy*> crowd;
    for (int i = 0; i < 5; ++i) crowd.push_back(&Stand({float(i), 0, 8}));
    entry.isSingleAttack = true;
    Cast("Player/FrostNova", *player);
    Step(5);
    std::vector<int64_t> delays;
    // Frames are counted from the strike on the dummy placed last. It and its neighbour are struck
    // first and the other three one frame later. The at(0) also fails the test if someone was not
    // struck within the five frames.
    for (const Dummy* dummy : crowd) delays.push_back(dummy->Hits().at(0) - crowd.back()->Hits().at(0));
    EXPECT_THAT(delays, ElementsAre(1, 1, 1, 0, 0));
}

TEST_F(Skills, AHostileWaveSparesEnemiesAndStandsStillInAPause) {
    // Stands between the caster at -20 and the player at 0, so the wave has to pass through it.
    const Dummy& bystander = Stand({0, 0, -10});
    entry.secondPerDamage = 0.1f;
    const Handle wave = Cast("SpiritWave", Stand({0, 0, -20}));
    Step(10);
    // Frames go on while the time scale is 0, but the wave must not move at all, hence the exact
    // comparison.
    Time::SetScale(0);
    const Vec3 before = wave->Position();
    Step(30);
    EXPECT_EQ(wave->Position(), before);
    Time::SetScale(1);
    StepSeconds(2);
    EXPECT_GT(playerHits, 0);
    EXPECT_TRUE(bystander.Hits().empty());
}

TEST_F(Skills, AChainPrefersWhoIsOnScreenSkipsTheDeadAndNeverReturns) {
    // Seen from the player, offScreen is nearest at 7, then dead at 8 and first at 9. The chain
    // must still begin with first, as it alone is alive, on camera and within 15. From there
    // offScreen is about 11.4 away and can be reached, while far is 51 away and cannot.
    Dummy &offScreen = Stand({0, 0, 7}), &dead = Stand({8, 0, 0}), &first = Stand({9, 0, 0}), &far = Stand({60, 0, 0});
    offScreen.isOnCam = false;
    dead.healthSystemBase->isDeath = true;
    entry = {.skillId = "test", .secondPerDamage = 1, .chainCount = 5, .maxChainDistance = 15};
    const Handle chain = Prepare("Player/ChainLightning", *player);
    // The targets have to be known before the start, so Prepare is used in place of Cast.
    chain->SetTargetGroup({&offScreen, &dead, &first, &far});
    chain->StartSkill({});
    ASSERT_TRUE(StepUntil([&] { return !first.Hits().empty(); }, 1.1f));
    EXPECT_TRUE(offScreen.Hits().empty());

    // The death of the one it stands on hastens the next jump.
    first.Kill();
    // Two frames, where a jump would otherwise wait the full second of secondPerDamage.
    Step(2);
    EXPECT_EQ(offScreen.Hits().size(), 1);
    StepSeconds(1.1f);
    // Five jumps were allowed, but nobody is left to jump to, so the chain ends early and does not
    // strike offScreen again.
    EXPECT_FALSE(chain);
    EXPECT_EQ(offScreen.Hits().size(), 1);
    EXPECT_TRUE(dead.Hits().empty() && far.Hits().empty());
}

TEST_F(Skills, ArrowsStrikeEachEnemyOnceAndNoMoreThanTheyMay) {
    std::vector<Dummy*> row;
    for (int i = 1; i <= 4; ++i) row.push_back(&Stand({0, 0, float(i) * 8}));
    Cast("PiercingArrow", *player).As<PiercingArcherSkill>()->SetTarget({0, 9, 50}, false);
    // Just longer than the 2 seconds that the arrow flies.
    StepSeconds(2.1f);
    std::vector<size_t> hits;
    for (const Dummy* dummy : row) hits.push_back(dummy->Hits().size());
    // The fourth stands in the same line and is spared: one arrow strikes three at most.
    EXPECT_THAT(hits, ElementsAre(1, 1, 1, 0));

    Dummy& giant = Stand({-25, 0, 0});
    // Four times the size makes the capsule's radius 4, so the arrow meets it well before its
    // centre. It must count as one strike all the same, and end the arrow.
    giant.GetObject().SetLocalScale(4);
    const Handle arrow = Prepare("VillagerArrow", *player);
    // No StartSkill here: for this arrow SetTarget is what sends it off.
    arrow.As<ArcherVillagerArrowSkill>()->SetTarget(giant.Position());
    StepSeconds(0.7f);
    EXPECT_EQ(giant.Hits().size(), 1);
    EXPECT_FALSE(arrow);
}

TEST_F(Skills, StraightShotsStrikeOnArrivalAndEndOnWhatTheyMeetOrWhenTheirTimeIsUp) {
    std::vector<int64_t> strikes;
    player->healthSystemBase->OnHit.Subscribe(player.Get(), [&] { strikes.push_back(Time::Frame()); });
    // A dummy stands 12 units ahead of the player, and one of them shoots at the other. A shot that misses has been
    // turned aside at once, and is paused for half a second on its way: the fireball flies out its 5 s, the ball meets
    // the ground, and the arrow flies its 2 s. Frames are counted from the cast; -1 is none.
    const struct {
        const char* path;
        bool isAtPlayer, isMissed;
        // At 60 frames a second the fireball's 5 s are 300 frames; 30 paused ones make 330, and it
        // is gone at 331. The arrow's 2 s are 120 frames: it is gone at 122, or at 152 with the
        // pause.
        int64_t strikeFrame, goneFrame;
    } cases[] = {
        {"Player/Fireball", false, false, 32, 32}, {"Player/Fireball", false, true, -1, 331},
        {"Enemy/DreamBall", true, false, 61, 61},  {"Enemy/DreamBall", true, true, -1, 228},
        {"Boss/Fireball", true, false, 72, 72},    {"PiercingArrow", false, false, 12, 122},
        {"PiercingArrow", false, true, -1, 152},
    };
    for (const auto& [path, isAtPlayer, isMissed, strikeFrame, goneFrame] : cases) {
        SCOPED_TRACE(testing::Message() << path << (isMissed ? ", missed" : ""));
        Dummy& dummy = Stand({0, 0, 12});
        // The casts give both branches one type, since a dummy and the player share only a base
        // class.
        CharacterBase& caster = isAtPlayer ? static_cast<CharacterBase&>(dummy) : *player;
        CharacterBase& victim = isAtPlayer ? static_cast<CharacterBase&>(*player) : dummy;
        const Handle shot = Cast(path, caster, &victim);
        if (const Handle arrow = shot.As<PiercingArcherSkill>()) {
            arrow->SetTarget(isMissed ? Vec3{50, 0, 0} : victim.Position(), false);
        }
        if (const Handle fireball = shot.As<TargetSkill>(); fireball && isMissed) fireball->dir = Vec3::Up();
        // The shot was cast at the player where he stood; he is moved away only afterwards.
        if (isMissed && isAtPlayer) player->GetObject().SetPosition({30, 0, 0});
        // Only hits on the player land in this list, which all cases share; a new dummy starts
        // with an empty one of its own.
        strikes.clear();
        const int64_t cast = Time::Frame();
        if (isMissed) {
            Step(30);
            Time::SetScale(0);
            Step(30);
            Time::SetScale(1);
        }
        // The limit of 6 seconds is longer than the longest flight, so a shot that never ends
        // shows up as a wrong goneFrame.
        StepUntil([&] { return !shot; }, 6);
        const std::vector<int64_t>& struck = isAtPlayer ? strikes : dummy.Hits();
        EXPECT_EQ(struck.empty() ? -1 : struck.front() - cast, strikeFrame);
        EXPECT_EQ(Time::Frame() - cast, goneFrame);
        DestroyNow(&dummy.GetObject());
        player->GetObject().SetPosition({});
        Step(2);
    }
}

TEST_F(Skills, AFireBallLeavesOneFireThatBurnsEvenWhenItsCasterHasDied) {
    Dummy& caster = Stand({20, 0, 0});
    Cast("LobbedFire", caster, player);
    // Dies while the ball is still in the air; the ball and the fire must not need it any more.
    caster.Kill();
    ASSERT_TRUE(StepUntil([&] { return playerHits > 0; }, 3));
    EXPECT_EQ(FindAllInScene<FireSpiritGroundFire>().size(), 1);
    StepSeconds(6);
    // Counted from the cast, so the hit that ended the wait above is one of the four.
    EXPECT_EQ(playerHits, 4);
    EXPECT_FALSE(FindInScene<FireSpiritGroundFire>());
}

TEST_F(Skills, AWebFliesAtItsTargetAndSlowsUntilItIsLeftOrHidden) {
    const auto moveTo = [&](Vec3 place) {
        player->SetPosition(place);
        // Three frames for the web to notice that he has come or gone.
        Step(3);
    };
    const auto swingSpeed = [&] { return player->animationSystemBase->animator->GetFloat(AnimationKey::AttackSpeed); };
    const float usualSwingSpeed = swingSpeed();
    moveTo({20, 0, 20});
    Cast("Web", Stand({30, 0, 0}), player);
    StepSeconds(2);
    // The value is a factor: 1 is full speed.
    EXPECT_EQ(player->characterEffect.slow, WebGround::kSlow);
    // A boost taken on the web slows his swings only while he stands on it.
    player->playerItems->UpdateOutfit(false);
    EXPECT_FLOAT_EQ(swingSpeed(), usualSwingSpeed * WebGround::kSlow);
    moveTo({});
    EXPECT_EQ(player->characterEffect.slow, 1);
    EXPECT_FLOAT_EQ(swingSpeed(), usualSwingSpeed);
    moveTo({20, 0, 20});
    EXPECT_EQ(player->characterEffect.slow, WebGround::kSlow);
    Object& web = FindInScene<WebGround>()->GetObject();
    // No frame passes before the check, so the web must let go of him while it is being hidden.
    web.SetActive(false);
    EXPECT_EQ(player->characterEffect.slow, 1);

    // Whoever is gone from the web is skipped when it goes.
    web.SetActive(true);
    Step(2);
    EXPECT_EQ(player->characterEffect.slow, WebGround::kSlow);
    // He is destroyed while standing on the web. What follows has no expectations; it only has to
    // run through.
    DestroyNow(&player->GetObject());
    web.SetActive(false);
    Destroy(web);
    Step();
}

TEST_F(Skills, AFireTrailBurnsOnAfterItsBossAndThenGoes) {
    Dummy& boss = Stand({-3.2f, 0, 0});
    const Handle trail = Template<FireElementalTrail>("Skills/FireTrail").Instantiate(&boss.GetObject());
    // The boss moves 0.5 after each frame, from -3.2 past the player at 0. In the last frame it
    // stands at 3.3, so the trail has seen 6.5 units, which give two patches.
    for (int step = 0; step < 14; ++step) {
        Step();
        boss.SetPosition(boss.Position() + Vec3::Right() * 0.5f);
    }
    EXPECT_EQ(trail->effectRangeList.size(), 2);
    boss.Kill();
    StepSeconds(5);
    EXPECT_GT(playerHits, 4);
    // More than ten seconds after the boss's death in all.
    StepSeconds(5.3f);
    EXPECT_FALSE(trail);
}

TEST_F(Skills, ASummonedWaveGrowsWithTheBossAndATentacleStrikesOnceWhereThePlayerStood) {
    Dummy& boss = Stand({30, 0, 30});
    const Handle summon = Prepare("Summon", boss);
    // Both level values are set before the start, on which the size of the wave depends.
    boss.level = 3;
    summon.As<SummonSkill>()->levelDiffrence = -2;
    summon->StartSkill({});
    Step(12);
    EXPECT_EQ(boss.summons.size(), 8);
    EXPECT_EQ(EnemyHolderBase::instance->Enemies.size(), 8);
    // The wave is killed off so that its blows do not mix with the tentacle's in playerHits.
    for (EnemyBase* enemy : boss.summons) enemy->healthSystemBase->Hit(nullptr, {}, 1e6, nullptr);

    const Handle tentacle = Template<TentacleSkill>("Skills/Tentacle").Instantiate({8, 0, 0}, {});
    // This Init takes its arguments in another order than that of the other skills, and no
    // StartSkill follows. The strike comes after a warning of more than 1.15 seconds.
    tentacle->Init(&boss, 1, &entry);
    StepSeconds(1.15f);
    EXPECT_EQ(playerHits, 0);
    StepSeconds(2.2f);
    EXPECT_EQ(playerHits, 1);
    EXPECT_FALSE(tentacle);
}

TEST_F(Skills, ATentacleStrikesUpToTheEdgeOfItsMarkerAndNoFurther) {
    Dummy& boss = Stand({30, 0, 30});
    for (const float beyondEdge : {-0.3f, 0.3f}) {
        player->SetPosition({0, 0, 6});
        Step(2);
        const Handle tentacle = Template<TentacleSkill>("Skills/Tentacle").Instantiate({}, {});
        tentacle->Init(&boss, 1, &entry);
        // It has turned toward him, and he steps aside as its marker shows.
        StepSeconds(0.45f);
        const Object& outline = tentacle->GetComponentInChildren<Indicator>()->IndicatorSprite->GetObject();
        // The tentacle looks along z toward the player, so x runs across the marker. If the marker
        // were 2 wide, the edge would be at 1, and he would be struck at 0.7 but not at 1.3.
        const float edge = outline.Scale().x / 2;
        player->SetPosition({edge + beyondEdge, 0, 6});
        const int before = playerHits;
        StepSeconds(1);
        EXPECT_EQ(playerHits - before, beyondEdge < 0 ? 1 : 0) << beyondEdge;
        // Lets this tentacle finish before the next one rises on the same spot.
        StepSeconds(2.5f);
    }
}
}  // namespace
}  // namespace game
