/*
 * Sets up a hired helper and ties it to the current player. The first frame binds what the base
 * character leaves out, sizes the stats and announces the hire; a sequence then joins the player
 * one frame later. From then on each item update recalculates the stats.
 */
#include "game/combat/characters/helper/helper_base.h"

#include "engine/navigation/nav_agent.h"
#include "game/combat/characters/helper/helper_manager.h"
#include "game/combat/characters/helper/helper_systems.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_items.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/skills/effect_range.h"
#include "game/interface/overlays/ui_characters.h"

namespace game {

REGISTER_COMPONENT(HelperBase);
REGISTER_COMPONENT(HelperWithSkill);

void HelperBase::Describe(Fields& fields) {
    CharacterBase::Describe(fields);
    BIND_FIELDS(fields, helperKey, HelperAttackLocalizationKey, rewardedType, tutorialImage, attackMultiplier,
                healthMultiplier);
}

void HelperBase::FirstFrameStep() {
    movementSystemBase = NeedComponent<MovementSystemBase>().Init(this);
    helperHealthSystem = healthSystemBase.As<HelperHealthSystem>();
    isActive = true;
    effectRange->AddEnemyType<EnemyBase>();
    CalculateStats();
    // CalculateStats only carries over the old share of health, so a new helper is filled up here.
    healthSystemBase->SetHealth(characterStats.health);
    if (Player::Instance) Player::Instance->OnHelperHiredEvent.Raise();
    OnDeathEvent.Subscribe(this, [] { HelperManager::ResetHelper(); });
    SetPlayer();
}

void HelperBase::LateStep() {
    if (posUI && UICharacters::instance) UICharacters::instance->SetHealth(this, HealthBarType::blue);
}

void HelperBase::CalculateStats() {
    if (!Player::Instance) return;
    const CharacterStats& players = Player::Instance->characterStats;
    // Read before the maximum changes: 60 of 120 is a share of 0.5, and a new maximum of 200 then
    // gives 100.
    const float share = InverseLerp(0, characterStats.health, healthSystemBase->Health());
    characterStats = {.damage = attackMultiplier * players.damage, .health = healthMultiplier * players.health};
    healthSystemBase->SetHealth(share * characterStats.health);
}

void HelperBase::SetPlayer() {
    Start(JoinPlayer());
}

Sequence HelperBase::JoinPlayer() {
    co_await NextFrame();
    // Looked up after the wait, so the helper joins whoever is the player by then, or nobody.
    Player* player = Player::Instance;
    if (!player) co_return;
    player->playerItems->OnItemsUpdateEvent.Subscribe(this, &HelperBase::CalculateStats);
    player->helperBase = this;
    // Jumps to the player's side at once, whatever the distance.
    movementSystemBase->agent->Warp(player->helperPos->Position());
}

void HelperBase::HelperDead() {
    if (Player::Instance) Player::Instance->OnHelperDeadEvent.Raise();
}

void HelperWithSkill::CreationStep() {
    HelperBase::CreationStep();
    skillSystem = NeedComponent<SkillSystemBase>().Init(this);
}

}  // namespace game
