/*
 * Decides each frame whether the pet follows, fights or rests, and passes the moves to its
 * movement system and the casts to its skill system. The flying brain keeps its state from frame
 * to frame; the walking one chooses anew from the enemies in the player's room. The shop state
 * comes from outside and overrules both. Initialize needs the pet's data, and must run before the
 * pause between casts means anything.
 */
#include "game/combat/characters/pet/pet_ai.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/pet/pet.h"
#include "game/combat/characters/pet/pet_systems.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_joystick.h"
#include "game/combat/characters/room_targets.h"
#include "game/combat/characters/tags.h"
#include "game/combat/skills/effect_range.h"
#include "game/foundation/data/pet_data.h"
#include "game/foundation/game_play_manager.h"
#include "game/world/rooms/mansion_room.h"

namespace game {
namespace {

// Between these two distances from the player, a flying pet keeps doing what it did.
constexpr float kAttackWithin = 11;
constexpr float kFollowBeyond = 12;
constexpr float kHoverHeight = 6.5f;
// An enemy tall enough to reach into this flat box makes the pet dodge to the player's left.
constexpr Vec3 kDodgeBox{5, 0, 5};
constexpr Vec3 kDodgeOffset{-3, kHoverHeight, 0};

constexpr float kWalkBesideDistance = 2;
constexpr float kWalkStoppingDistance = 2.5f;
// Compared with a squared distance, so it stands for about 3.46 units.
constexpr float kWalkBeyondSquared = 12;

// Never near zero, so two of these put the pet about 4.2 to 5.7 units to the side of the player,
// not right above him.
float RandomSideways() {
    const float distance = Random.Range(3.f, 4.f);
    return Random.Range(0, 2) == 0 ? distance : -distance;
}

}  // namespace

REGISTER_COMPONENT(PetAI);
REGISTER_COMPONENT(PetWalkAI);

void PetAI::Describe(Fields& fields) {
    BIND_FIELDS(fields, randomPosDelay);
}

void PetAI::CreationStep() {
    pet = GetComponent<Pet>();
}

void PetAI::Initialize() {
    randomPos_ = GetRandomPos();
    UpdateDelay();
    // Set back by one whole pause, so that the first cast need not wait for it. The hover timer
    // below works the same way.
    lastAttack_ = -attackDelay;
    lastRandomPosTime_ = -randomPosDelay;
}

void PetAI::UpdateDelay() {
    const PetData& data = *pet->petData;
    attackDelay = Balance().GetPetAttackSpeed(data.attackSpeedLevel(), data.maxPetLevel, data.maxPetAttackDelay,
                                              data.minPetAttackDelay);
}

void PetAI::Warp(Vec3 targetPos) {
    SetPosition(targetPos == Vec3::Zero() ? Player::Instance->Position() + GetRandomPos() : targetPos);
}

void PetAI::SetPosition(Vec3 pos) {
    GetObject().SetPosition(pos);
}

void PetAI::FrameStep() {
    const Player* player = Player::Instance;
    if (!player || !pet->isActive) return;

    // Nothing in this method leaves the shop state; whoever set it has to end it.
    if (currentState != PetState::shop) {
        const float distance = Distance(player->Position(), Position());
        // At a distance of 11.5 neither branch applies and the state stays as it is. Beyond 12, a
        // cast under way still holds the pet back until `isAttack` is cleared. An attack state
        // also lasts after the enemies are gone, until the player has moved far enough off.
        if (distance < kAttackWithin &&
            (pet->effectRange->GetCount() > 0 || HasRoomEnemy(player->currentMansionRoom))) {
            currentState = PetState::attack;
        } else if (distance > kFollowBeyond && !pet->petSkillSystem->isAttack) {
            currentState = PetState::follow;
        }
    }
    switch (currentState) {
        case PetState::follow: return Follow();
        case PetState::attack: return Attack();
        case PetState::shop: return Nest();
        case PetState::escape: return Escape();
    }
}

void PetAI::PhysicsStep() {
    if (!Player::Instance) return;
    for (const Handle<Collider>& collider : OverlapBox(Position(), kDodgeBox)) {
        if (!collider->HasTag(Tag::Enemy)) {
            // The flag stands for a dodge already begun. The exchange below sets it and tests its
            // old value at once, so of several enemy colliders in a row only the first starts a
            // dodge.
            isCollide_ = false;
        } else if (!std::exchange(isCollide_, true)) {
            // Stored as the hover offset, so Follow keeps to the dodge until its timer picks
            // another.
            randomPos_ = kDodgeOffset;
            pet->petMovementSystem->Move(Player::Instance->Position() + randomPos_, 1);
        }
    }
}

void PetAI::Attack() {
    pet->animationSystemBase->SetBool(AnimationKey::Walk, false);
    // Picking a target takes up this frame; turning and casting begin with the next.
    if (!target) {
        if (pet->effectRange->GetCount() > 0) target = GetRandomEnemy(Player::Instance->currentMansionRoom);
        return;
    }
    // The reach holds nobody who is hidden or dead.
    if (!target->isOnCam ||
        std::ranges::count(pet->effectRange->GetList(), target.Get(), &Handle<CharacterBase>::Get) == 0) {
        // Dropped rather than replaced at once, so the next frame picks again through the branch
        // above.
        target = nullptr;
        return;
    }
    pet->petMovementSystem->FaceTarget(target->Position());
    if (Time::Now() > lastAttack_ + attackDelay) {
        lastAttack_ = Time::Now();
        pet->petSkillSystem->BeginAttack(target);
    }
}

void PetAI::Follow() {
    if (Time::Now() > lastRandomPosTime_ + randomPosDelay) {
        randomPos_ = GetRandomPos();
        lastRandomPosTime_ = Time::Now();
    }
    const Vec3 destination = Player::Instance->Position() + randomPos_;
    pet->petMovementSystem->FaceTarget(destination);
    // The joystick sets the pace: half tilt gives half of `normalSpeed`, and at rest the pet stays
    // where it is.
    pet->petMovementSystem->Move(destination, Player::Instance->playerJoystick->currentMagnitude);
}

void PetAI::Nest() {
    if (!shopTarget) return;
    // Takes on the rotation of the resting place instead of looking towards it.
    pet->petMovementSystem->FaceTarget(shopTarget->Rotation());
    pet->petMovementSystem->Move(shopTarget->Position(), 1);
}

Vec3 PetAI::GetRandomPos() const {
    return {RandomSideways(), kHoverHeight, RandomSideways()};
}

CharacterBase* PetAI::GetRandomEnemy(MansionRoom* room) const {
    return PickRoomEnemy(room, Player::Instance->Position(), Preference::Nearest);
}

void PetWalkAI::FrameStep() {
    if (!Player::Instance || !pet->isActive) return;
    if (currentState == PetState::shop) {
        Nest();
    } else if (HasRoomEnemy(Player::Instance->currentMansionRoom)) {
        Attack();
    } else {
        Follow();
    }
}

void PetWalkAI::SetPosition(Vec3 pos) {
    // Goes through the agent, so that its place on the mesh changes together with the object's.
    Agent().Warp(pos.Flat());
}

void PetWalkAI::Attack() {
    MansionRoom* room = Player::Instance->currentMansionRoom;
    // Holds on to one target while it fights in this room and is on screen, even if another comes
    // nearer to the player.
    if (!IsFightingIn(target, room) || !target->isOnCam) target = GetRandomEnemy(room);
    // The room can have enemies with none of them on screen.
    if (!target) return Follow();

    // Set on each pass, because Follow puts its own distance here.
    Agent().stoppingDistance = std::sqrt(pet->attackSystemBase->attackRange);
    pet->petMovementSystem->FaceTarget(target->Position());
    // Stands still to cast within range, and walks again as soon as the target is out of it.
    Agent().isStopped = pet->petSkillSystem->IsAttackDistance(target->Position());
    if (Agent().isStopped) {
        pet->petSkillSystem->BeginAttack(nullptr);
        pet->animationSystemBase->SetBool(AnimationKey::Walk, false);
    } else {
        pet->petMovementSystem->Move(target->Position(), 1);
    }
}

void PetWalkAI::Follow() {
    if (!Agent().IsOnMesh()) return;
    const Object& player = Player::Instance->GetObject();
    const Vec3 destination = player.Position() + player.Right() * kWalkBesideDistance;
    // Comes first because Move sets the walk animation and may stop the agent by its own measure;
    // the end of this method overrules both.
    pet->petMovementSystem->Move(destination, 1);
    Agent().stoppingDistance = kWalkStoppingDistance;
    pet->attackSystemBase->isAttack = false;

    // Both tests must hold. With the player 3 units away the square is 9, not above 12, so the pet
    // stands even if its path has more than 1 unit left.
    const bool lags =
        Agent().RemainingDistance() > 1 && DistanceSquared(Position(), player.Position()) > kWalkBeyondSquared;
    if (lags) pet->petMovementSystem->FaceTarget(destination);
    pet->animationSystemBase->SetBool(AnimationKey::Walk, lags);
    Agent().isStopped = !lags;
}

void PetWalkAI::Nest() {
    // Attack or Follow may have left the agent stopped, and it would then never set out for the
    // resting place.
    Agent().isStopped = false;
    PetAI::Nest();
}

Vec3 PetWalkAI::GetRandomPos() const {
    // Replaces the hover height with the pet's own, since this one stays on the ground.
    return PetAI::GetRandomPos().WithY(Position().y);
}

NavAgent& PetWalkAI::Agent() const {
    return NeedComponent<NavAgent>();
}

}  // namespace game
