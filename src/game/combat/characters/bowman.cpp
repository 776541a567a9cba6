/*
 * Poses the bow and arrow through blend shape 0, from draw to release and back to rest.
 */
#include "game/combat/characters/bowman.h"

#include "engine/render/model.h"

namespace game {
namespace {

// Starts from the current weight, so a half-drawn bow snaps back from where it is.
Tween Bend(Model& model, float weight, float seconds) {
    return tween::Number(model, model.BlendShapeWeight(0), weight, seconds,
                         [&model](float value) { model.SetBlendShapeWeight(0, value); });
}

}  // namespace

void Bowman::DrawBow(float seconds, float delay) const {
    Bend(*arrow, 0, seconds).SetDelay(delay);
    Bend(*bow, 1, seconds).SetDelay(delay);
}

void Bowman::ReleaseBow(float seconds) const {
    // A draw still running or delayed would otherwise keep bending the bow.
    StopBending();
    arrow->SetEnabled(false);
    Bend(*bow, 0, seconds);
}

void Bowman::RestBow() const {
    StopBending();
    bow->SetBlendShapeWeight(0, 0);
    arrow->SetBlendShapeWeight(0, 1);
    arrow->SetEnabled(true);
}

void Bowman::StopBending() const {
    tween::Kill(*arrow);
    tween::Kill(*bow);
}

}  // namespace game
