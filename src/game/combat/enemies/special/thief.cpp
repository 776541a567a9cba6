/*
 * Steals souls with a melee hit, then runs with them until it dies. `soul_` links the three
 * classes: the attack system sets it, the AI turns from melee to flight once it is above zero, and
 * `Death` adds it to the prize. Infinite health, set along with the level, lasts until the delayed
 * call in `SetSoul` replaces it.
 */
#include "game/combat/enemies/special/thief.h"

#include <limits>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/model.h"
#include "game/combat/enemies/enemy_spawner.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr float kStolenShare = 0.5f;
constexpr float kGetawaySeconds = 1;
constexpr float kMessageSeconds = 2;

}  // namespace

REGISTER_COMPONENT(ThiefEnemy);
REGISTER_COMPONENT(ThiefGoblinAttackSystem);
REGISTER_COMPONENT(ThiefAI);

void ThiefEnemy::Describe(Fields& fields) {
    Enemy::Describe(fields);
    BIND_FIELDS(fields, bag);
}

void ThiefEnemy::CalculateLevel() {
    Enemy::CalculateLevel();
    SetFullHealth(std::numeric_limits<float>::infinity());
}

void ThiefEnemy::SetSoul(float stolen) {
    After(kGetawaySeconds, [this] { SetFullHealth(Balance().GetHealthEnemy(level, healthBase)); });
    soul_ = stolen;
}

void ThiefEnemy::Death(const DeathData& deathData) {
    Enemy::Death(deathData);
    // A death without an origin pays nothing, not even the stolen share. Otherwise a prize of 10
    // and a bag of 40 pay 50.
    if (deathData.origin) PaySouls(Balance().GetEnemySoulPrize(level, soulBase) + soul_);
}

void ThiefGoblinAttackSystem::ApplyDamage() {
    SwordSound();
    // Stealing from an empty purse would make the thief mortal while `Soul()` stayed 0, so it
    // would not flee.
    if (!HitCurrentTarget() || DataManager::Soul() <= 0) return;

    ThiefEnemy& thief = *Handle(characterBase.As<ThiefEnemy>());
    thief.SetSoul(DataManager::Soul() * kStolenShare);
    // Reads the share that was just stored: of 80 souls, 40 go and 40 stay.
    DataManager::SetSoul(DataManager::Soul() - thief.Soul());
    thief.bag->SetBlendShapeWeight(0, 1);
    if (TutorialManager::instance)
        TutorialManager::instance->SetTutorialText("Your souls has been stolen", kMessageSeconds);
}

void ThiefAI::AttackState() {
    if (Handle(enemy.As<ThiefEnemy>())->Soul() > 0) return RunState();
    MeleeAI::AttackState();
}

void ThiefAI::RunState() {
    Agent().stoppingDistance = 0;
    Vec3 flight = StepAwayFromPlayer();
    if (const EnemySpawner* home = enemy->currentEnemySpawner) {
        // Clamps the offset from the spawner, not the point itself: with a radius of 5, a point 8
        // away is pulled in to 5 in the same direction.
        flight = home->Position() + (flight - home->Position()).ClampedTo(home->radius);
    }
    if (const std::optional<Vec3> ground = SampleNavMesh(flight, kRetreatSearchRadius)) Chase(*ground);
}

}  // namespace game
