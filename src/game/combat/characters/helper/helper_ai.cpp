/*
 * Steers the helpers frame by frame: FrameStep picks between Fight and FollowPlayer, and the
 * subclasses override those two and the choice of target. A fight first brings the helper into the
 * player's room, then settles on a target, and then either attacks within reach or runs closer.
 * The navigation agent and currentEnemy carry the state from one frame to the next. Both are set
 * again on nearly every path, because following and fighting want different stopping distances.
 */
#include "game/combat/characters/helper/helper_ai.h"

#include "engine/navigation/nav_agent.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/helper/helper_systems.h"
#include "game/combat/characters/player/player_agent.h"
#include "game/combat/characters/room_targets.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/rooms/mansion_trigger_area.h"

namespace game {
namespace {

// Squared distances.
constexpr float kLeash = 300;
// About 28 units, since 28 * 28 is 784; the cleric's 600 is about 24.5.
constexpr float kCasterSight = 800;
constexpr float kClericSight = 600;

constexpr int kClericSlow = 0;
constexpr int kClericHeal = 1;
// The cleric heals below these shares of the maximum.
constexpr float kPlayerHurt = 0.5f;
constexpr float kClericHurt = 0.25f;

// Strictly below: with a maximum of 200 and a share of 0.5, 99 health counts as hurt and 100 does
// not.
bool IsBelow(const CharacterBase& character, float share) {
    return character.healthSystemBase->Health() < character.characterStats.health * share;
}

}  // namespace

REGISTER_COMPONENT(HelperAIBase);
REGISTER_COMPONENT(HelperWithSkillAI);
REGISTER_COMPONENT(HelperClericAI);

void HelperAIBase::CreationStep() {
    helperBase = GetComponent<HelperBase>();
}

void HelperAIBase::FrameStep() {
    if (!Player::Instance || !helperBase->isActive || !Agent().IsOnMesh()) return;
    if (HasRoomEnemy(Player::Instance->currentMansionRoom)) {
        Fight();
    } else {
        FollowPlayer();
    }
}

void HelperAIBase::FollowPlayer() {
    const Player& player = *Player::Instance;
    const Vec3 spot = player.helperPos->Position();
    currentEnemy = nullptr;
    helperBase->movementSystemBase->Move(spot);
    Agent().stoppingDistance = 1;
    // Drops a swing in progress, which would otherwise keep Fight from running to the next enemy.
    helperBase->attackSystemBase->isAttack = false;

    // Near the spot or near the player is enough. The second test compares squares, so a
    // helperFollowMagnitude of 25 means 5 units.
    if (Agent().RemainingDistance() <= 1 ||
        DistanceSquared(Position(), player.Position()) <= player.helperFollowMagnitude) {
        return Halt();
    }
    // Taken from the player on each frame, so the helper keeps pace with him; a slow of 0.5 halves
    // it.
    Agent().speed = player.playerAgent->speed * helperBase->characterEffect.slow;
    Agent().isStopped = false;
    helperBase->movementSystemBase->FaceTarget(spot);
    helperBase->animationSystemBase->SetBool(AnimationKey::Walk, true);
}

void HelperAIBase::Fight() {
    if (WalkToPlayersRoom()) {
        currentEnemy = nullptr;
        return;
    }
    if (!KeepTarget()) return;

    AttackSystemBase& attack = *helperBase->attackSystemBase;
    AimAtEnemy(attack.attackRange);
    if (attack.IsAttackDistance(currentEnemy->Position())) {
        // Asked on every frame in reach with the result ignored, as the attack system itself
        // refuses a swing that may not start now.
        attack.BeginAttack(nullptr);
        Halt();
    } else if (!attack.isAttack) {
        RunTo(currentEnemy->Position());
    }
}

CharacterBase* HelperAIBase::GetRandomEnemy(MansionRoom* room) const {
    return PickRoomEnemy(room, Player::Instance->Position(), Preference::Nearest);
}

bool HelperAIBase::WalkToPlayersRoom() {
    const MansionRoom* room = Player::Instance->currentMansionRoom;
    // A player without a room also gives false, so the caller goes on as if it had arrived.
    if (!room || room == helperBase->currentMansionRoom) return false;
    const Vec3 centre = room->mansionTriggerArea->Position();
    RunTo(centre);
    helperBase->movementSystemBase->FaceTarget(centre);
    return true;
}

bool HelperAIBase::KeepTarget() {
    MansionRoom* room = Player::Instance->currentMansionRoom;
    // An enemy that still fights in this room is kept even if another comes nearer, so the helper
    // does not waver between two.
    if (!IsFightingIn(currentEnemy, room)) currentEnemy = GetRandomEnemy(room);
    if (!currentEnemy) FollowPlayer();
    return currentEnemy;
}

void HelperAIBase::AimAtEnemy(float attackRange) {
    // The agent measures plain distance and the reach is squared: a reach of 9 stops it 3 units
    // away.
    Agent().stoppingDistance = std::sqrt(attackRange);
    helperBase->movementSystemBase->FaceTarget(currentEnemy->Position());
}

void HelperAIBase::RunTo(Vec3 place) {
    Agent().isStopped = false;
    helperBase->movementSystemBase->Move(place);
}

void HelperAIBase::Halt() {
    Agent().isStopped = true;
    helperBase->animationSystemBase->SetBool(AnimationKey::Walk, false);
}

NavAgent& HelperAIBase::Agent() const {
    return *helperBase->movementSystemBase->agent;
}

void HelperWithSkillAI::FollowPlayer() {
    Skills().isAttack = false;
    HelperAIBase::FollowPlayer();
}

void HelperWithSkillAI::Fight() {
    if (!FindFight()) return;
    AimAtEnemy(Skills().attackRange);
    // The caster keeps turning to its target during a cast but gets no new order to run or attack.
    if (Skills().isAttack) return;
    if (Skills().IsAttackDistance(currentEnemy->Position())) {
        Skills().BeginAttack(currentEnemy);
        Halt();
    } else {
        RunTo(currentEnemy->Position());
    }
}

CharacterBase* HelperWithSkillAI::GetRandomEnemy(MansionRoom* room) const {
    return PickRoomEnemy(room, Position(), Preference::Nearest, kCasterSight);
}

bool HelperWithSkillAI::FindFight() {
    if (WalkToPlayersRoom()) return false;
    // The leash comes before the target: past 300 squared, about 17 units, even a live fight is
    // dropped, and FollowPlayer clears the enemy.
    if (DistanceSquared(Position(), Player::Instance->Position()) <= kLeash) return KeepTarget();
    FollowPlayer();
    return false;
}

SkillSystemBase& HelperWithSkillAI::Skills() const {
    return *Handle(helperBase.As<HelperWithSkill>())->skillSystem;
}

void HelperClericAI::Describe(Fields& fields) {
    BIND_FIELDS(fields, attackDelay, healDelay);
}

void HelperClericAI::FrameStep() {
    if (!Player::Instance || !helperBase->isActive) return;
    // Checked ahead of the base step, so a heal needs neither an enemy in the room nor a fight.
    const bool isNeeded = IsBelow(*Player::Instance, kPlayerHurt) || IsBelow(*helperBase, kClericHurt);
    if (isNeeded && Time::Now() > lastHealTime_ + healDelay) {
        Heal();
    } else {
        HelperWithSkillAI::FrameStep();
    }
}

void HelperClericAI::Heal() {
    lastHealTime_ = Time::Now();
    // The delay is spent even when a running cast refuses the heal; one that has yet to strike becomes the heal.
    Skills().SetCurrentIndex(kClericHeal);
    Skills().BeginAttack(Player::Instance);
    helperBase->movementSystemBase->FaceTarget(Player::Instance->Position());
    Halt();
}

void HelperClericAI::Fight() {
    if (!FindFight()) return;
    AimAtEnemy(Skills().attackRange);
    // Between casts she stands and keeps facing the target instead of closing in.
    if (Time::Now() <= lastAttackTime_ + attackDelay) {
        Agent().stoppingDistance = 0;
        Halt();
    } else if (Skills().isAttack) {
        return;
    } else if (Skills().IsAttackDistance(currentEnemy->Position())) {
        lastAttackTime_ = Time::Now();
        Skills().SetCurrentIndex(kClericSlow);
        // The cast gets the enemy while the field is emptied, so the next fighting frame picks the
        // farthest one afresh.
        Skills().BeginAttack(std::exchange(currentEnemy, nullptr));
        Halt();
    } else {
        // Replaces the distance set by AimAtEnemy; the reach test above ends the run instead.
        Agent().stoppingDistance = 0;
        RunTo(currentEnemy->Position());
    }
}

CharacterBase* HelperClericAI::GetRandomEnemy(MansionRoom* room) const {
    return PickRoomEnemy(room, Position(), Preference::Farthest, kClericSight);
}

}  // namespace game
