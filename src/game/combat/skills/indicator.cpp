/*
 * Shows an outline and grows a fill inside it with a linear tween, so the filled share tells the
 * share of the time that has passed. The shorter forms of `Initialize` end in the one with two
 * scales, which first resets everything through `BeReady`.
 */
#include "game/combat/skills/indicator.h"

#include "engine/render/sprite_renderer.h"

namespace game {

REGISTER_COMPONENT(Indicator);

void Indicator::Describe(Fields& fields) {
    BIND_FIELDS(fields, IndicatorSprite, FillSprite);
}

void Indicator::CreationStep() {
    IndicatorSprite->GetObject().SetActive(false);
    fillSpriteStartScale_ = FillSprite->LocalScale();
}

void Indicator::Initialize(float duration, bool isDestroy) {
    // One that was authored hidden learns its start scale only now.
    GetObject().SetActive(true);
    Initialize(duration, fillSpriteStartScale_, Vec3::One(), isDestroy);
}

void Indicator::Initialize(float duration, float size, bool isDestroy, float destroyDuration) {
    // The inner call must not schedule the removal, which may come later than the full fill: 1 s
    // with a `destroyDuration` of 1.5 stays full for another half second.
    Initialize(duration, false);
    IndicatorSprite->GetObject().SetLocalScale(size * kScalePerSize);
    if (isDestroy) Destroy(GetObject(), destroyDuration == 0 ? duration : destroyDuration);
}

void Indicator::Initialize(float duration, Vec3 startSize, Vec3 endSize, bool isDestroy) {
    BeReady();
    FillSprite->SetLocalScale(startSize);
    tween::Scale(*FillSprite, endSize, duration).SetEase(Ease::Linear);
    if (isDestroy) Destroy(GetObject(), duration);
}

void Indicator::BeReady() {
    GetObject().SetActive(true);
    tween::Kill(*FillSprite);
    FillSprite->SetLocalScale(fillSpriteStartScale_);
    IndicatorSprite->GetObject().SetActive(true);
}

}  // namespace game
