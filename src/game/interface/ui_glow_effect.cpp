#include "game/interface/ui_glow_effect.h"

#include "engine/ui/widgets.h"

namespace game {
namespace {

constexpr float kSweepSeconds = 1;
constexpr float kGapToButton = 10;
// Keeps the shine off a button's outline, rounded corners and raised edge.
constexpr Edges kButtonRim{16, 10, 16, 24};

}  // namespace

Tween SweepGlow(Object& glow, float delay) {
    return tween::Timeline(glow)
        .Wait(delay)
        .Append(tween::MoveLocalX(glow, -glow.LocalPosition().x, kSweepSeconds).SetEase(Ease::Linear))
        .SetLoops(Tween::kForever);
}

void SetSweeping(const Tween& sweep, bool isSweeping) {
    if (isSweeping == sweep.IsPlaying()) return;
    if (isSweeping) {
        sweep.Play();
    } else {
        sweep.Rewind();
    }
}

Object& AddGlow(Object& button, const Template<Image>& image) {
    // A mask on the button itself would also cut off its badges.
    Object& face = Object::Create("Face", &button);
    face.AddComponent<Mask>().padding = kButtonRim;
    Object& glow = image.Instantiate(&face)->GetObject();
    const Vec2 buttonSize = BoxSize(button), glowSize{BoxSize(glow).x, buttonSize.y};
    Rect* rect = glow.GetComponent<Rect>();
    (rect ? *rect : glow.AddComponent<Rect>()).size = glowSize;
    glow.SetLocalPosition({-(buttonSize.x + glowSize.x) / 2 - kGapToButton, 0, 0});
    return glow;
}

void UIGlowEffect::Describe(Fields& fields) {
    BIND_FIELDS(fields, glow, delay);
}

void UIGlowEffect::DisableStep() {
    // Else it would stay for good wherever it was on the button.
    glowSequence_.Rewind();
    glowSequence_.Kill();
}

REGISTER_COMPONENT(UIGlowEffect);

}  // namespace game
