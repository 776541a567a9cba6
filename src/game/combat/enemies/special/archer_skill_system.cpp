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
    if (!EnemySkillSystem::BeginAttack(newTarget)) return false;
    Draw();
    return true;
}

void BowSkillSystem::Draw() {
    Blend(arrow, 0, drawSeconds_);
    Blend(bow, 1, drawSeconds_);
}

void BowSkillSystem::Release() {
    arrow->SetEnabled(false);
    Blend(bow, 0, drawSeconds_ * kReleaseShare);
}

void BowSkillSystem::EndAttack() {
    // A shot can be cut short with the bow still drawn.
    tween::Kill(*this);
    bow->SetBlendShapeWeight(0, 0);
    arrow->SetBlendShapeWeight(0, 1);
    arrow->SetEnabled(true);
    EnemySkillSystem::EndAttack();
}

void BowSkillSystem::Blend(Handle<Model> model, float weight, float seconds) {
    tween::Number(*this, model->BlendShapeWeight(0), weight, seconds,
                  [model](float value) { model->SetBlendShapeWeight(0, value); });
}

bool ArcherSkillSystem::BeginAttack(CharacterBase* newTarget) {
    if (!BowSkillSystem::BeginAttack(newTarget)) return false;
    if (Player::Instance) targetPos = Player::Instance->Position();
    return true;
}

SkillBase* ArcherSkillSystem::Attack() {
    Release();
    const Handle<SkillBase> shot = SpawnSkill();
    if (MansionRoom* room = characterBase->currentMansionRoom) room->AddTemporaryItem(shot->GetObject());
    shot->StartSkill(targetPos);
    return shot;
}

SkillBase* FairyArcherSkillSystem::Attack() {
    Release();
    return BowSkillSystem::Attack();
}

}  // namespace game
