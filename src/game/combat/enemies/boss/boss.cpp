/*
 * Sets up a boss, scales it to the level and settles what its death brings. Creation links the
 * intro and skill systems, and the first frame makes it immune if its intro is still to come.
 * BossReviewManager lifts that immunity when the intro ends. Death first takes the summons along,
 * then runs the common enemy death, records the kill and pays souls.
 */
#include "game/combat/enemies/boss/boss.h"

#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/skill_system_base.h"
#include "game/combat/enemies/boss/boss_review_manager.h"
#include "game/combat/enemies/boss/boss_review_system.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/interface/overlays/ui_characters.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/world/levels/level_manager_base.h"
#include "game/world/levels/mansion.h"

namespace game {
namespace {

constexpr float kLethalDamage = 99999;

}  // namespace

REGISTER_COMPONENT(Boss);
REGISTER_COMPONENT(Necromencer);

void Boss::CreationStep() {
    SetRotation(Quat::LookRotation(-Vec3::Forward()));
    bossReviewSystem = NeedComponent<BossReviewSystem>().Init(this);
    EnemyBase::CreationStep();
    skillSystemBase = NeedComponent<SkillSystemBase>().Init(this);
}

void Boss::FirstFrameStep() {
    EnemyBase::FirstFrameStep();
    // Once the intro has been seen, BeginReview does nothing and Finish will not run, so immunity
    // set then would have nothing here to lift it.
    if (!BossReviewManager::IsReviewBefore()) healthSystemBase->isImmune = true;
}

void Boss::LateStep() {
    if (posUI && isHealthActive && IsAlive() && UICharacters::instance) {
        UICharacters::instance->SetHealth(this, HealthBarType::red);
    }
}

void Boss::DisableStep() {
    if (UICharacters::instance) UICharacters::instance->RemoveHealth(this);
}

void Boss::CalculateLevel() {
    // The cap holds for health, damage and the soul prize alike: on level 12 with maxBossLevel 10,
    // all three are worked out for 10.
    level = std::min(DataManager::CurrentLevel(), Balance().maxBossLevel);
    SetFullHealth(Balance().GetHealthBoss(level, healthBase));
    characterStats.damage = Balance().GetDamageBoss(level, damageBase);
}

void Boss::Death(const DeathData& deathData) {
    for (const Handle<EnemyBase>& summon : summons) {
        // A summon may be gone before its boss, which leaves an empty handle in the list.
        if (!summon) continue;
        // On late islands a summon has more health than the usual blow takes.
        HealthSystemBase& health = *summon->healthSystemBase;
        health.Hit(this, Position(), std::max(kLethalDamage, health.Health()), nullptr);
    }
    EnemyBase::Death(deathData);

    Mansion* mansion = LevelManagerBase::Instance ? LevelManagerBase::Instance->currentMansion.Get() : nullptr;
    // A level without a mansion, or the tutorial one, records no kill, but the souls are still
    // paid.
    if (mansion && !mansion->isTutorialMansion) {
        mansion->SetIsBossKilled(true);
        mansion->SetIsBossKilledShorter(true);
    }
    PaySouls(Balance().GetBossSoulPrize(level, soulBase) * RewardedManager::soulEarningMultiplier);
}

}  // namespace game
