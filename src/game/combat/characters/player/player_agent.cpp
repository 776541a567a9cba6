/*
 * Turns joystick events into walking and drives the automatic attack once a frame. Init has to
 * come first: it links the owner and subscribes Move and MoveEnd to the stick, and FrameStep does
 * nothing without an owner. The isMove flag kept here also tells PlayerInteract whether he stands
 * still.
 */
#include "game/combat/characters/player/player_agent.h"

#include "engine/navigation/nav_agent.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/attack_system_base.h"
#include "game/combat/characters/player/player_joystick.h"
#include "game/combat/characters/player/player_skill_system.h"
#include "game/combat/skills/effect_range.h"
#include "game/foundation/audio/sound_data.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/utilities/vector_utils.h"
#include "game/world/rooms/mansion_room.h"

namespace game {
namespace {
// Taken off the authored speed.
constexpr float kSpeedHandicap = 3;
constexpr int kSwingsPerSkill = 4;
constexpr float kTurnRate = 30;
constexpr float kCrossCamDegrees = -45;
constexpr float kSlowestStepInterval = 0.5f;
constexpr float kFastestStepInterval = 0.28f;
}  // namespace

REGISTER_COMPONENT(PlayerAgent);

void PlayerAgent::Describe(Fields& fields) {
    BIND_FIELDS(fields, speed, stepSound, stepGroup);
}

PlayerAgent* PlayerAgent::Init(Player* owner) {
    player = owner;
    agent = GetComponent<NavAgent>();
    player->playerJoystick = GetComponent<PlayerJoystick>();
    player->playerJoystick->OnTouchMoved.Subscribe(this, &PlayerAgent::Move);
    player->playerJoystick->OnTouchEnded.Subscribe(this, &PlayerAgent::MoveEnd);
    // This lowers the field itself, so Init is to run once for each component: an authored 10
    // becomes 7.
    speed -= kSpeedHandicap;
    return this;
}

void PlayerAgent::FrameStep() {
    if (!player) return;
    AttackSystemBase& sword = *player->attackSystemBase;
    SkillSystemBase& skills = *player->playerSkillSystem;
    // A swing under way is left to finish; targets are looked at only between swings.
    if (sword.isAttack) return;

    if (player->effectRange->GetAttackableCount() == 0) {
        player->animationSystemBase->AttackAnimation(AnimationKey::Attack, false);
        // No swing is under way at this point, so for a sword this call just hides the trail.
        sword.EndAttack();
    } else if (skills.isAttack) {
        return;
    } else if (attackCount >= kSwingsPerSkill) {
        // Four accepted swings bring the count to 4, and the next free frame with an enemy in
        // reach begins the skill and starts again from 0. Refused swings do not count, and the
        // count survives a change of enemy.
        skills.BeginAttack(nullptr);
        attackCount = 0;
    } else if (sword.BeginAttack(nullptr)) {
        ++attackCount;
    }
}

void PlayerAgent::Move(Vec2 direction, float magnitude) {
    if (GamePlayManager::Instance->currentState == GameState::Stop) return;
    if (GamePlayManager::Instance->CrossCam) direction = Rotate(direction, kCrossCamDegrees);

    const Vec3 heading{direction.x, 0, direction.y};
    // The factors multiply: a speed of 7 at half deflection with a slow of 1 gives 3.5 units a
    // second.
    if (agent->IsEnabled()) agent->Move(heading * (Time::Delta() * speed * magnitude * player->characterEffect.slow));
    // Without deflection there is no heading to turn to; isMove and the walk animation keep their
    // state until a real push or MoveEnd.
    if (magnitude <= 0) return;

    PlayFootstep(magnitude);
    player->animationSystemBase->SetBool(AnimationKey::Walk, true);
    player->animationSystemBase->SetFloat(AnimationKey::WalkBlend, magnitude);
    // At 60 frames a second the factor is 30 / 60, so each frame covers half of the turn that is
    // left.
    SetRotation(Lerp(Rotation(), Quat::LookRotation(heading, Rotation()), Time::Delta() * kTurnRate));
    isMove = true;
}

void PlayerAgent::MoveEnd() {
    player->animationSystemBase->SetBool(AnimationKey::Walk, false);
    isMove = false;
}

void PlayerAgent::PlayFootstep(float magnitude) {
    const MansionRoom* room = player->currentMansionRoom;
    const bool isInFight = room && !room->isSafeZone && !room->isRoomClear();
    if (!stepSound || isInFight) return;
    // Harder pushes bring the steps closer together: half deflection gives 0.39 seconds, full
    // deflection 0.28.
    if (stepGroup) stepGroup->IntervalTime = Lerp(kSlowestStepInterval, kFastestStepInterval, magnitude);
    stepSound->PlaySound();
}

}  // namespace game
