/*
 * Chases the player until he is within casting distance, and answers each reported hit with a
 * delayed warp. `FirstFrameStep` subscribes `Teleport` to the hits; that starts `Vanish`, which
 * shows an effect, waits, and moves the agent to a random spot around one of the room's spawners.
 * `teleport_` and `particle_` belong to the same running teleport, so death, disabling and the
 * player's death cancel them together.
 */
#include "game/combat/enemies/special/mind_flayer_ai.h"

#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/enemies/enemy_skill_system.h"
#include "game/combat/enemies/enemy_spawner.h"
#include "game/foundation/utilities/vector_utils.h"
#include "game/world/rooms/mansion_room.h"

namespace game {
namespace {

constexpr float kDelaySpread = 1;
constexpr float kTeleportSeconds = 0.7f;
// Longer than a damage number lasts.
constexpr float kOldAnchorSeconds = 3;

}  // namespace

REGISTER_COMPONENT(MindFlayerAI);

void MindFlayerAI::Describe(Fields& fields) {
    EnemyWithSkillAI::Describe(fields);
    BIND_FIELDS(fields, teleportParticleFrom, teleportParticleTo);
}

void MindFlayerAI::CreationStep() {
    EnemyWithSkillAI::CreationStep();
    // Spreads the delay once for each creature: 3 becomes something between 2 and 4.
    delay += Random.Range(-kDelaySpread, kDelaySpread);
}

void MindFlayerAI::FirstFrameStep() {
    EnemyWithSkillAI::FirstFrameStep();
    enemy->healthSystemBase->OnHit.Subscribe(this, &MindFlayerAI::Teleport);
    enemy->OnDeathEvent.Subscribe(this, &MindFlayerAI::CancelTeleport);
}

void MindFlayerAI::DisableStep() {
    CancelTeleport();
    EnemyWithSkillAI::DisableStep();
}

void MindFlayerAI::OnPlayerDeathHandler(const DeathData& deathData) {
    CancelTeleport();
    EnemyWithSkillAI::OnPlayerDeathHandler(deathData);
}

void MindFlayerAI::BaseState() {
    EnemyWithSkillAI::BaseState();
    // So that a room's flayers do not all cast at once when the player enters.
    lastAttack = Time::Now() - delay * Random.Value();
}

void MindFlayerAI::AttackState() {
    targetCharacter = Player::Instance;
    const Vec3 player = targetCharacter->Position();
    if (Skills().IsAttackDistance(player)) {
        Halt();
        Agent().SetVelocity({});
        Face(player);
        CastWhenDue(*targetCharacter);
    } else if (!IsSwinging()) {
        Chase(player);
    }
}

void MindFlayerAI::Teleport() {
    // A hit during the wait is dropped, not queued. Restarting instead would let quick hits
    // postpone the warp again and again, and would overwrite `particle_`.
    if (!teleport_.IsRunning() && enemy->isActive) teleport_ = Start(Vanish());
}

Sequence MindFlayerAI::Vanish() {
    particle_ = teleportParticleFrom.Instantiate(Position(), Rotation(), &GetObject());
    co_await Seconds(kTeleportSeconds);
    // Empties `particle_` as the effect is released, so that a later `CancelTeleport` no longer
    // destroys it.
    ParticleSystem::Release(*std::exchange(particle_, nullptr));
    // Has to come before the warp, so that the old anchor is detached while it is still at the
    // place of departure.
    RenewPosUI();
    const Vec3 destination = PickDestination();
    teleportParticleTo.Instantiate(destination);
    Agent().Warp(destination);
}

void MindFlayerAI::CancelTeleport() {
    // A stopped `Vanish` never gets to release its effect, so that has to be destroyed here.
    teleport_.Stop();
    Destroy(particle_);
}

// Damage numbers that are already rising stay behind.
void MindFlayerAI::RenewPosUI() {
    Object& old = *enemy->posUI;
    enemy->posUI = &Object::Create(old.Name(), old.Parent());
    // Copied before the old anchor is detached, while both poses are relative to the same parent.
    enemy->posUI->SetLocalPose(old.LocalPose());
    old.Detach();
    Destroy(old, kOldAnchorSeconds);
}

Vec3 MindFlayerAI::PickDestination() const {
    const MansionRoom* room = enemy->currentMansionRoom;
    // With nowhere to go, it warps to where it stands.
    if (!room || room->enemySpawners.empty()) return Position();
    const EnemySpawner& spawner = *Random.Pick(room->enemySpawners);
    return VectorUtils::GetRandomPos(spawner.Position(), spawner.radius);
}

}  // namespace game
