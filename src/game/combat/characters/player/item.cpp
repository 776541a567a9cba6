/*
 * Gives a piece of equipment the shape and tint of its level, and shows or hides its accessories
 * along with it. The sword adds a trail that can be switched and a cycle of attack clips.
 */
#include "game/combat/characters/player/item.h"

#include "engine/particles/trail.h"
#include "game/foundation/audio/sound_holder.h"

namespace game {

REGISTER_COMPONENT(Item);
REGISTER_COMPONENT(Sword);

void Item::Describe(Fields& fields) {
    BIND_FIELDS(fields, type, accessories, shapes_, tints_);
    // SetLevel takes a remainder by the number of tints, which must therefore not be zero.
    if (tints_.empty()) fields.Fail("an item needs at least one tint");
}

void Item::EnableStep() {
    Start(ShowAccessories());
}

void Item::DisableStep() {
    for (const Handle<Object>& accessory : accessories) {
        if (accessory) accessory->SetActive(false);
    }
}

Sequence Item::ShowAccessories() {
    co_await NextFrame();
    for (const Handle<Object>& accessory : accessories) {
        if (accessory) accessory->SetActive(true);
    }
}

void Item::SetLevel(int newLevel) {
    level = newLevel;
    // Levels below 1 count as 1. With 3 tints, level 3 takes the last and level 4 starts again at
    // the first.
    const size_t step = std::max(level, 1) - 1;
    const auto dress = [&](const Object& object) {
        Model& model = object.NeedComponent<Model>();
        model.model = shapes_.at(Shape());
        model.tint = tints_[step % tints_.size()];
    };
    dress(GetObject());
    for (const Handle<Object>& accessory : accessories) dress(*accessory);
}

void Sword::Describe(Fields& fields) {
    BIND_FIELDS(fields, attackAnimations, force);
}

void Sword::CreationStep() {
    defaultScale = GetObject().LocalScale();
    if (const Trail* ribbon = GetComponentInChildren<Trail>(true)) trail = &ribbon->GetObject();
    TrailEnabled(false);
    soundHolder = GetComponent<SoundHolder>();
}

void Sword::TrailEnabled(bool isShown) {
    // A sword may have no trail.
    if (trail) trail->SetActive(isShown);
}

// Each call moves on to the next clip, so 3 clips play as 0, 1, 2, 0. The list must not be empty.
const std::string& Sword::GetAnimation() {
    const std::string& clip = attackAnimations.at(animationIndex);
    animationIndex = (animationIndex + 1) % int(attackAnimations.size());
    return clip;
}

}  // namespace game
