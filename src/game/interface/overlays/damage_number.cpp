#include "game/interface/overlays/damage_number.h"

#include "engine/render/camera.h"
#include "game/foundation/text/number_format.h"
#include "game/interface/overlays/ui_characters.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.2f, kFadeSeconds = 0.35f;
// Interface units a second.
constexpr float kRiseSpeed = 100;
// How far, in interface units, the numbers that pile on one character stray from its centre: they burst out instead of
// stacking into a column, and each still stands clear of the last.
constexpr Vec2 kScatter{110, 36};

// The place of the nth of the numbers that follow each other on one character. Steps of the golden ratio never come
// back near the last few places. None starts below the anchor, where it would cover the character's bar and the name
// on a boss's.
Vec2 ScatterOf(int nth) {
    const auto share = [&](float step) {
        const float turns = float(nth) * step + 0.5f;
        return turns - std::floor(turns) - 0.5f;
    };
    return Vec2{share(0.618034f), share(0.414214f) + 0.5f} * kScatter * 2;
}

}  // namespace

void DamageNumber::Show(UICharacters& layer, int damage, Color color, Object& anchor) {
    layer_ = &layer;
    anchor_ = &anchor;
    shownAt_ = Time::PreciseNow();
    Text& label = NeedComponent<Text>();
    label.text = KiloFormat(damage);
    label.color = color;
    const Camera* camera = Camera::Main();
    depth_ = camera ? camera->WorldToScreenPoint(anchor.Position()).z : 0;
    slot_ = NextSlotOn(anchor);
    scatter_ = ScatterOf(slot_);
    TakeItsPlaceInDepth();
    LateStep();
}

int DamageNumber::NextSlotOn(const Object& anchor) const {
    const Object* parent = GetObject().Parent();
    int slot = 0;
    for (int i = 0; parent && i < parent->ChildCount(); ++i) {
        const DamageNumber* other = parent->Child(i).GetComponent<DamageNumber>();
        if (other && other != this && other->GetObject().IsActive() && other->anchor_ == &anchor)
            slot = std::max(slot, other->slot_ + 1);
    }
    return slot;
}

void DamageNumber::TakeItsPlaceInDepth() {
    Object& self = GetObject();
    Object* parent = self.Parent();
    if (!parent) return;
    // Drawn in the order of the children: before the first shown number that is nearer, else last. At most the pool's
    // few dozen children are looked at, once a hit.
    int place = parent->ChildCount();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const Object& child = parent->Child(i);
        const DamageNumber* other = child.GetComponent<DamageNumber>();
        if (other && other != this && child.IsActive() && other->depth_ < depth_) {
            place = i;
            break;
        }
    }
    if (place > self.SiblingIndex()) --place;
    self.SetSiblingIndex(place);
}

void DamageNumber::LateStep() {
    const auto age = float(Time::PreciseNow() - shownAt_);
    const float fading = std::max(0.f, age - kPopSeconds);
    if (fading >= kFadeSeconds) return layer_->damageNumbers_.AddObjectToPool(this);

    if (anchor_) place_ = anchor_->Position();
    const Camera* camera = Camera::Main();
    const Vec2 away = (scatter_ + Vec2{0, fading * kRiseSpeed}) * Screen::UnitScale();
    if (camera) SetScreenPosition(GetObject(), camera->WorldToScreenPoint(place_).XY() + away);
    GetObject().SetLocalScale(Evaluate(Ease::OutBack, Clamp01(age / kPopSeconds)));
    // Slow at first, so that a number stays readable for most of its rise.
    NeedComponent<Text>().SetAlpha(1 - Evaluate(Ease::InQuad, fading / kFadeSeconds));
}

REGISTER_COMPONENT(DamageNumber);

}  // namespace game
