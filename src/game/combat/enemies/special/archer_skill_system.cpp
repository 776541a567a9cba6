/*
 * Keeps a bow's movement in step with the cast. `BeginAttack` draws the string, `Attack` lets it
 * go and shoots, and `EndAttack` puts the bow at rest. `ArcherSkillSystem` fixes its aim as the
 * draw begins, while `FairyArcherSkillSystem` leaves the shot to the base attack.
 */
#include "game/combat/enemies/special/archer_skill_system.h"

#include "engine/render/model.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/skills/skill_base.h"
#include "game/world/rooms/mansion_room.h"

namespace game {
namespace {

// The string snaps back in this share of the time that drawing it takes.
constexpr float kReleaseShare = 0.1f;

}  // namespace

REGISTER_COMPONENT(ArcherSkillSystem);
REGISTER_COMPONENT(FairyArcherSkillSystem);

void BowSkillSystem::Describe(Fields& fields) {
    EnemySkillSystem::Describe(fields);
    BIND_FIELDS(fields, arrow, bow);
}

bool BowSkillSystem::BeginAttack(CharacterBase* newTarget) {
    // A refused cast must not draw the bow.
    if (!EnemySkillSystem::BeginAttack(newTarget)) return false;
    Draw();
    return true;
}

void BowSkillSystem::Draw() {
    DrawBow(drawSeconds_);
}

void BowSkillSystem::Release() {
    // A draw of 1 second snaps back in 0.1.
    ReleaseBow(drawSeconds_ * kReleaseShare);
}

void BowSkillSystem::EndAttack() {
    RestBow();
    EnemySkillSystem::EndAttack();
}

bool ArcherSkillSystem::BeginAttack(CharacterBase* newTarget) {
    if (!BowSkillSystem::BeginAttack(newTarget)) return false;
    // The aim is the player's place at this moment, whoever `newTarget` is, so he can step away
    // before the shot.
    if (Player::Instance) targetPos = Player::Instance->Position();
    return true;
}

SkillBase* ArcherSkillSystem::Attack() {
    Release();
    const Handle<SkillBase> shot = SpawnSkill();
    // The room takes the shot among its temporary items before it flies.
    if (MansionRoom* room = characterBase->currentMansionRoom) room->AddTemporaryItem(shot->GetObject());
    shot->StartSkill(targetPos);
    return shot;
}

SkillBase* FairyArcherSkillSystem::Attack() {
    Release();
    return BowSkillSystem::Attack();
}

}  // namespace game
