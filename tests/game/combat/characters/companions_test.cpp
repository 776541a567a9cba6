// Every pet and every helper that ships, in a fight beside a hero who does nothing.
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/model.h"
#include "game/combat/characters/animation_key.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/helper/helper_ai.h"
#include "game/combat/characters/helper/helper_assassin_ai.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/helper/helper_manager.h"
#include "game/combat/characters/helper/helper_systems.h"
#include "game/combat/characters/movement_system_base.h"
#include "game/combat/characters/pet/pet.h"
#include "game/combat/characters/pet/pet_ai.h"
#include "game/combat/characters/pet/pet_manager.h"
#include "game/combat/characters/pet/pet_systems.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/combat/characters/player/player_items.h"
#include "game/combat/enemies/enemy_test.h"
#include "game/combat/skills/skill_base.h"
#include "game/foundation/data/pet_data.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

class Companions : public EnemyTest {
protected:
    // The hire is kept in static state, which outlives the scene and would leak into the next
    // test.
    ~Companions() override { HelperManager::ResetHelper(); }

    // The pet is made from the saved choice, so the id has to be stored first. An id without a pet
    // gives null.
    static Handle<Pet> Adopt(PetType type) {
        DataManager::SetPetId(int(type));
        return PetManager::instance->InstantiateSelectedPet();
    }

    // Needs a living hero: the helper is read back from him, three frames after it was ordered.
    // The kind has to be the name of a template under Helpers.
    static Handle<HelperBase> Hire(const std::string& kind) {
        HelperManager::instance->InstantiateHelper(Template<HelperBase>("Helpers/" + kind),
                                                   Player::Instance->Position(), {});
        Step(3);
        return Player::Instance->helperBase;
    }

    // Three enemies in a row ahead of the hero, who stand still and outlast the test.
    void LineUp() {
        // The order counts: index 0 is the nearest foe and index 2 the farthest, and the traits
        // below rely on it.
        for (const float distance : {9.f, 12.f, 15.f}) {
            foes.push_back(Summon("orc", distance));
            foes.back()->healthSystemBase->SetHealth(kToughness);
            foes.back()->GetComponent<NavAgent>()->SetEnabled(false);
        }
    }

    // Right only for foes from LineUp, which start at exactly kToughness. A float near a million
    // moves in steps of 0.0625, so smaller damage may be lost.
    float DamageTo(int foe) const { return kToughness - foes[foe]->healthSystemBase->Health(); }

    static constexpr float kToughness = 1e6f;
    std::vector<Handle<EnemyBase>> foes;
};

// The traits are public because the table at the end takes their addresses from outside the class.
// Each is asked again every frame until it holds, so all its conditions have to be true at the
// same moment.
class EveryCompanion : public Companions {
public:
    bool HasHurtTheNearest() const { return DamageTo(0) > 0; }
    bool ShootsFromTheAir() const { return HasHurtTheNearest() && friendOfHero->Position().y > 5; }
    // A helper starts 2 ahead of the hero and thus 7 from the nearest foe, so it must walk to get
    // below 6, while one that shoots from afar can stay where it is.
    bool StrikesFromClose() const { return HasHurtTheNearest() && DistanceTo(0) < 6 && friendOfHero->Position().y < 1; }
    bool ShootsFromAfar() const { return HasHurtTheNearest() && DistanceTo(0) > 6; }
    // The second foe stands 3 behind the first in the same line, so a shot that hurts both has
    // gone through.
    bool Pierces() const { return ShootsFromAfar() && DamageTo(1) > 0; }
    // More than twice the plain damage has to land on the last foe, with the attacker within 3 of
    // it and still immune. Waiting for the damage alone could miss the moment of immunity.
    bool StabsTheFarthestFromBehind() const {
        return DamageTo(2) > friendOfHero->characterStats.damage * 2 && DistanceTo(2) < 3 &&
               friendOfHero->healthSystemBase->isImmune;
    }
    // A slow lowers the speed of the agent and leaves movementSpeed as it was, so the gap between
    // the two shows it.
    bool SlowsWithoutHurting() const {
        const MovementSystemBase& legs = *foes[2]->movementSystemBase;
        return legs.agent->speed < legs.movementSpeed && DamageTo(2) == 0;
    }

protected:
    float DistanceTo(int foe) const { return Distance(friendOfHero->Position(), foes[foe]->Position()); }

    // Turns null once the character is destroyed, which the end of the test relies on to tell a
    // pet from a helper.
    Handle<CharacterBase> friendOfHero;
};

struct Kind {
    // For a helper this is also the name of its template; for a pet it only labels the test.
    std::string name;
    // None for a helper.
    std::optional<PetType> pet;
    bool (EveryCompanion::*showsItsTrait)() const;
};

// GoogleTest finds this by its name and signature, and the suite below takes its test names from
// it, so names must be unique and made of letters, digits or underscores.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

class EachCompanion : public EveryCompanion, public testing::WithParamInterface<Kind> {};

TEST_P(EachCompanion, FightsInItsOwnWayFollowsTheHeroAndLeavesNothing) {
    const Kind& kind = GetParam();
    if (kind.pet) {
        friendOfHero = Adopt(*kind.pet);
    } else {
        friendOfHero = Hire(kind.name);
        // In line with the enemies.
        friendOfHero->GetComponent<NavAgent>()->Warp(Player::Instance->Position() + Vec3::Forward() * 2);
        // Held back until all three foes stand, so that the helper chooses among the whole row and
        // not the first one to appear.
        friendOfHero.As<HelperBase>()->isActive = false;
    }
    LineUp();
    if (!kind.pet) friendOfHero.As<HelperBase>()->isActive = true;
    ASSERT_TRUE(StepUntil([&] { return (this->*kind.showsItsTrait)(); }, 20));

    // A keeper hides a helper at any moment.
    for (int frames = 1; frames < 70; frames += 4) {
        Step(frames);
        friendOfHero->GetObject().SetActive(false);
        Step();
        friendOfHero->GetObject().SetActive(true);
    }
    StepSeconds(3);
    for (const Handle<EnemyBase>& foe : foes) Kill(*foe);
    foes.clear();
    // With no foe left the hero walks off for 1.2 seconds, and the companion has 6 more to catch
    // up.
    Play("press 270 700 \n drag 370 700 \n wait 1.2 \n lift \n wait 6");
    EXPECT_LT(Distance(friendOfHero->Position(), Player::Instance->Position()), 12.5f);
    // Whatever an interrupted attack switched on must be off again: the immunity, the attack flag,
    // and skills in the scene that still name the companion as their origin.
    EXPECT_FALSE(friendOfHero->healthSystemBase->isImmune);
    EXPECT_NE(friendOfHero->GetComponentInChildren<Model>(), nullptr);
    if (const auto* skills = friendOfHero->GetComponent<SkillSystemBase>()) EXPECT_FALSE(skills->isAttack);
    for (const SkillBase* skill : FindAllInScene<SkillBase>())
        EXPECT_NE(skill->origin, friendOfHero) << skill->GetObject().Path();

    // A pet goes with the hero, and a helper waits for the next one.
    KillPlayer();
    StepSeconds(0.5f);
    // After the hero's death the handle is null for a pet and still valid for a helper. The next
    // hero then gets a pet of his own, but the very same helper.
    EXPECT_EQ(friendOfHero == nullptr, kind.pet.has_value());
    ReviveHero();
    EXPECT_TRUE(kind.pet ? Player::Instance->pet != nullptr : Player::Instance->helperBase.Get() == friendOfHero.Get());
}

INSTANTIATE_TEST_SUITE_P(Shipped, EachCompanion,
                         testing::Values(Kind{"Dragon", PetType::petDragon, &EveryCompanion::ShootsFromTheAir},
                                         Kind{"Serpent", PetType::windSerpent, &EveryCompanion::ShootsFromTheAir},
                                         Kind{"Phoenix", PetType::icePhoenix, &EveryCompanion::ShootsFromTheAir},
                                         Kind{"Guen", PetType::guen, &EveryCompanion::StrikesFromClose},
                                         Kind{"Melee", {}, &EveryCompanion::StrikesFromClose},
                                         Kind{"Caster", {}, &EveryCompanion::ShootsFromAfar},
                                         Kind{"Archer", {}, &EveryCompanion::Pierces},
                                         Kind{"Cleric", {}, &EveryCompanion::SlowsWithoutHurting},
                                         Kind{"Assassin", {}, &EveryCompanion::StabsTheFarthestFromBehind}),
                         testing::PrintToStringParamName());

TEST_F(Companions, TheClericHealsTheHeroOnceAndHerselfTwiceAndThenWaits) {
    const Handle<HelperBase> cleric = Hire("Cleric");
    // The shorter names below hang on this one value: the first heal must come within delay + 2 =
    // 8 seconds, and the quiet time checked later is delay - 1 = 5.
    const float delay = cleric->GetComponent<HelperClericAI>()->healDelay = 6;
    const auto share = [](const CharacterBase& who) {
        return who.healthSystemBase->Health() / who.characterStats.health;
    };
    Player& hero = *Player::Instance;
    hero.healthSystemBase->SetHealth(1);
    cleric->healthSystemBase->SetHealth(cleric->characterStats.health * 0.3f);

    ASSERT_TRUE(StepUntil([&] { return share(hero) > 0.01f; }, delay + 2));
    // Her own gain is twice the hero's share, cut off at full health. Had he reached 0.2, she
    // would go from 0.3 to 0.7; had he reached 0.5, the gain would stop at 0.7, because she cannot
    // pass 1.
    EXPECT_NEAR(share(*cleric) - 0.3f, std::min(2 * share(hero), 0.7f), 0.001f);
    hero.healthSystemBase->SetHealth(1);
    // The hero is in need again, but the next heal is not due yet, so his health has to stay at
    // exactly 1.
    StepSeconds(delay - 1);
    EXPECT_EQ(hero.healthSystemBase->Health(), 1);
    for (const SkillBase* skill : FindAllInScene<SkillBase>()) EXPECT_NE(skill->origin.Get(), cleric.Get());
}

TEST_F(Companions, AHelperGrowsWithTheHerosOutfitAndItsDeathEndsTheHire) {
    const Handle<HelperBase> helper = Hire("Melee");
    // Starts at half health so that the test can tell a kept share from a kept amount: after the
    // upgrade the helper must have half of its new, larger maximum.
    helper->healthSystemBase->SetHealth(helper->characterStats.health / 2);
    DataManager::SetArmorLevel(10);
    DataManager::SetSwordLevel(10);
    Player::Instance->playerItems->UpdateOutfit(true);
    const CharacterStats& heros = Player::Instance->characterStats;
    EXPECT_FLOAT_EQ(helper->characterStats.damage, heros.damage * helper->attackMultiplier);
    EXPECT_FLOAT_EQ(helper->healthSystemBase->Health(), heros.health * helper->healthMultiplier / 2);
    ASSERT_TRUE(HelperManager::isHelperActive);

    // It dies all the same with neither a hero nor a director to tell.
    KillPlayer();
    // Destroyed on the spot, not at the end of a frame, so the hit below already finds no tutorial
    // manager.
    DestroyNow(&TutorialManager::instance->GetObject());
    helper->healthSystemBase->SetHealth(1.5f);
    // Death is expected although 1.5 - 0.2 would leave 1.3, so plain subtraction down to zero is
    // not the rule here.
    helper->healthSystemBase->Hit(nullptr, {}, 0.2f, nullptr);
    Step();
    EXPECT_EQ(helper, nullptr);
    EXPECT_FALSE(HelperManager::isHelperActive);
}

TEST_F(Companions, APetChangesColourByTierAndCannotBeHurt) {
    const Handle<Pet> pet = Adopt(PetType::petDragon);
    // Whole-number division. With 5 colours and a top level of 50 a tier is 10 levels: 0 and 10
    // give the first colour, 11 the second and 50 the last. The upper bound belongs to the tier
    // below it, and the top level must not run past the end of the list.
    const int tiers = int(pet->levelColor.size()), tierSize = pet->petData->maxPetLevel / tiers;
    for (const auto& [level, tier] :
         {std::pair{0, 0}, {tierSize, 0}, {tierSize + 1, 1}, {tierSize * tiers, tiers - 1}}) {
        pet->petData->SetAttackPowerLevel(level);
        pet->UpdatePower(false);
        EXPECT_EQ(pet->GetComponentInChildren<Model>()->tint, pet->levelColor[tier]) << level;
    }
    // Without any colours the update must do without a tint and not reach into the empty list.
    pet->levelColor.clear();
    pet->UpdatePower(false);
    pet->healthSystemBase->Hit(nullptr, {}, 1e9f, nullptr);
    Step();
    EXPECT_NE(pet, nullptr);

    // An id that matches no pet gives none, not some default pet.
    DataManager::SetPetId(99);
    EXPECT_EQ(PetManager::instance->InstantiateSelectedPet(), nullptr);
}

TEST_F(Companions, AWalkingPetWithoutItsAgentOnlyStopsWalking) {
    const Handle<Pet> pet = Adopt(PetType::guen);
    StepSeconds(0.5f);
    PetWalkMovementSystem& legs = *pet->petMovementSystem.As<PetWalkMovementSystem>();
    const Animator& animator = *pet->animationSystemBase->animator;
    // So far behind the hero that its own steps keep it walking too, wherever it happened to stand.
    const Vec3 hero = Player::Instance->Position();
    legs.agent->Warp(hero + Vec3{8, 0, 0});
    legs.Move(hero, 1);
    Step();
    EXPECT_TRUE(animator.GetBool(AnimationKey::Walk));

    // The handle is null at once, with no frame in between. Move then has to notice the lack of an
    // agent and switch the walking animation off, though the hero is still 8 away.
    DestroyNow(legs.agent.Get());
    legs.Move(hero, 1);
    EXPECT_FALSE(animator.GetBool(AnimationKey::Walk));
}

}  // namespace
}  // namespace game
