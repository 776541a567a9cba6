/*
 * Each fighting frame picks one of three moves: close in while the player is out of skill reach,
 * back off when he is too near, or stand and shoot. The shot waits for CrowdManager's clock. The
 * group number that clock is asked with is taken at the first frame.
 */
#include "game/combat/enemies/ai/archer_ai.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/enemies/ai/crowd_manager.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/enemies/enemy_skill_system.h"
#include "game/combat/enemies/enemy_spawner.h"

namespace game {

REGISTER_COMPONENT(ArcherAI);

void ArcherAI::Describe(Fields& fields) {
    BIND_FIELDS(fields, runAwayRange);
}

void ArcherAI::FirstFrameStep() {
    EnemyAI::FirstFrameStep();
    groupIndex = CrowdManager::instance->Register();
}

void ArcherAI::AttackState() {
    // It walks all the way to where it means to go.
    Agent().stoppingDistance = 0;
    const Vec3 player = Player::Instance->Position();
    if (!Skills().IsAttackDistance(player)) {
        if (!Skills().isAttack) Chase(player);
    } else if (const std::optional<Vec3> retreat = FindRetreat()) {
        Chase(*retreat);
    } else {
        Fire(player);
    }
}

std::optional<Vec3> ArcherAI::FindRetreat() const {
    // Both sides are squared: with runAwayRange 16 it backs away at 4 units or nearer.
    if (DistanceSquared(Position(), Player::Instance->Position()) > runAwayRange) return std::nullopt;
    const EnemySpawner* home = enemy->currentEnemySpawner;
    // Without a spawner, or once at the circle's edge, there is no retreat, and AttackState shoots
    // at close range instead.
    if (!home || Distance(Position(), home->Position()) >= home->radius) return std::nullopt;
    return SampleNavMesh(StepAwayFromPlayer(), kRetreatSearchRadius);
}

void ArcherAI::Fire(Vec3 target) {
    Halt();
    Agent().SetVelocity({});
    Face(target);
    if (CrowdManager::instance->GetTime(groupIndex)) Skills().BeginAttack(Player::Instance);
}

}  // namespace game
