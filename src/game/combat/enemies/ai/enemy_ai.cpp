/*
 * Runs the frame loop that the enemy AIs share and gives them their means to turn, walk and halt.
 * FrameStep checks that the enemy can act, then hands over to AttackState or BaseState by room.
 * Derived classes supply AttackState and call ChooseTarget there if they fight more than the
 * player. The target is kept between frames, so the turn at the start of a frame uses the one
 * chosen earlier.
 */
#include "game/combat/enemies/ai/enemy_ai.h"

#include "engine/navigation/nav_agent.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/attack_system_base.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/movement_system_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/skill_system_base.h"
#include "game/combat/enemies/enemy_base.h"

namespace game {

void EnemyAI::CreationStep() {
    enemy = GetComponent<EnemyBase>();
    skills_ = GetComponent<SkillSystemBase>();
}

void EnemyAI::FrameStep() {
    if (!CanAct()) return;
    if (targetCharacter && KeepsFacingTarget()) Face(targetCharacter->Position());
    if (IsInPlayersRoom()) {
        AttackState();
    } else {
        BaseState();
    }
}

void EnemyAI::DisableStep() {
    if (Player::Instance) Player::Instance->OnDeathEvent.Unsubscribe(this, &EnemyAI::OnPlayerDeathHandler);
    // A swing cut short here would otherwise leave IsSwinging true, and a melee enemy would wait
    // for its end after being enabled again.
    if (enemy && enemy->attackSystemBase) enemy->attackSystemBase->isAttack = false;
    StopSequences();
}

void EnemyAI::OnPlayerAlive() {
    if (!Player::Instance) return;
    auto& death = Player::Instance->OnDeathEvent;
    // A revive calls this again on the same player, so the check keeps the handler from being
    // subscribed twice.
    if (!death.IsSubscribed(this, &EnemyAI::OnPlayerDeathHandler))
        death.Subscribe(this, &EnemyAI::OnPlayerDeathHandler);
}

void EnemyAI::OnPlayerDeathHandler(const DeathData& deathData) {
    StopSequences();
    // A revive also wakes enemies that have not had their first frame.
    if (enemy->movementSystemBase) Halt();
}

CharacterBase* EnemyAI::GetTarget() {
    if (isTargetSet && targetCharacter) return targetCharacter;
    isTargetSet = true;
    const bool prefersHelper = Random.Range(0, 2) == 1;
    HelperBase* helper = Player::Instance->helperBase;
    // When the toss falls on a helper who is missing or dead, the player is taken, and that choice
    // holds too.
    if (prefersHelper && helper && helper->IsAlive()) return helper;
    return Player::Instance;
}

void EnemyAI::BaseState() {
    isTargetSet = false;
    Halt();
}

bool EnemyAI::CanAct() const {
    // The player is tested here so that the room test and the attack states can use him unchecked.
    return enemy->isActive && enemy->IsAlive() && Player::Instance && Agent().IsEnabled();
}

bool EnemyAI::IsInPlayersRoom() const {
    // Two empty rooms compare equal, so an enemy without a room fights a player without one.
    return Player::Instance->currentMansionRoom.Get() == enemy->currentMansionRoom.Get();
}

CharacterBase& EnemyAI::ChooseTarget() {
    targetCharacter = GetTarget();
    return *targetCharacter;
}

NavAgent& EnemyAI::Agent() const {
    return *enemy->movementSystemBase->agent;
}

bool EnemyAI::IsSwinging() const {
    return enemy->attackSystemBase->isAttack;
}

void EnemyAI::SetWalking(bool isWalking) const {
    enemy->animationSystemBase->SetBool(AnimationKey::Walk, isWalking);
}

void EnemyAI::Face(Vec3 point) const {
    enemy->movementSystemBase->FaceTarget(point);
}

void EnemyAI::Halt() const {
    Agent().isStopped = true;
    SetWalking(false);
}

void EnemyAI::Chase(Vec3 point) const {
    Agent().isStopped = false;
    Face(point);
    enemy->movementSystemBase->Move(point);
}

Vec3 EnemyAI::StepAwayFromPlayer() const {
    // From (3, 0, 0) with the player at (0, 0, 4), the offset (3, 0, -4) shrinks to (0.6, 0,
    // -0.8), which gives (3.6, 0, -0.8).
    return Position() + (Position() - Player::Instance->Position()).Flat().Normalized();
}

}  // namespace game
