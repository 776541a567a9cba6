/*
 * Adapts the player to a duel: his health becomes a pool of its own, and his skills are those in
 * PVPData. FirstFrameStep scales and fills the pool, Hit drains it, and death leads back to the
 * main menu after two seconds.
 */
#include "game/combat/characters/pvp/player_pvp.h"

#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/coroutine_manager.h"
#include "game/foundation/game_play_manager.h"
#include "game/meta/arena/pvp_data.h"

namespace game {
namespace {

Sequence ConcedeDuel() {
    co_await Seconds(2);
    GamePlayManager::Instance->LoadMainMenu(false);
}

}  // namespace

REGISTER_COMPONENT(PlayerPVP);
REGISTER_COMPONENT(PlayerPVPHealthSystem);
REGISTER_COMPONENT(PlayerPVPSkillSystem);

void PlayerPVP::FirstFrameStep() {
    Player::FirstFrameStep();
    if (auto* health = healthSystemBase.As<PlayerPVPHealthSystem>()) health->SetHealth();
}

void PlayerPVP::OnDeath(const DeathData&) {
    if (deathSound) deathSound->PlaySound();
    playerHealthSystem->SetHealth(characterStats.health);
    // Run by the manager, so the wait does not depend on the player's own component.
    CoroutineManager::instance->BeginCoroutine(ConcedeDuel());
}

void PlayerPVPHealthSystem::Hit(CharacterBase* origin, Vec3, float damage, SkillScriptable* skill) {
    if (isImmune || isDeath) return;
    // Rounded up, so a hit of 0.2 costs 1.
    damage = std::ceil(damage);
    ShowDamage(damage, true);
    if (damage >= 0) {
        PVPHealth -= damage;
        // Less than one point counts as dead: 5 health and a hit of 4.3, rounded to 5, leave 0.
        // The fatal hit returns before OnHit is raised here.
        if (PVPHealth < 1) return DieOfHit(origin, damage, skill);
    }
    OnHit.Raise(damage);
}

void PlayerPVPHealthSystem::SetHealth() {
    // Scales the maximum in place, so it must run once per duel: 200 with a factor of 3 becomes
    // 600, and a second call would make it 1800.
    PVPHealth = characterBase->characterStats.health *= Balance().playerHealthMultiplier;
}

SkillSystemBase* PlayerPVPSkillSystem::Init(CharacterBase* character) {
    SetSkillSet(PVPData::PlayerSkills);
    // Skips PlayerSkillSystem::Init on purpose, since that would replace the duel's skills with
    // the selected ones.
    return SkillSystemBase::Init(character);
}

float PlayerPVPSkillSystem::CalculateDamage() {
    return PlayerSkillSystem::CalculateDamage() * Balance().pvpSkillDamageMultiplier;
}

}  // namespace game
