// The hero's equipment. Each piece is one model whose shape and tint follow the piece's level: a shape serves a tier of
// several levels, each in a tint of its own.
#pragma once

#include "engine/render/model.h"
#include "game/combat/characters/item_type.h"
#include "game/prelude.h"

namespace game {

class SoundHolder;

class Item : public Component {
public:
    void Describe(Fields& fields) override;
    void EnableStep() override;
    void DisableStep() override;

    // Puts on the look of a level; beyond the last tier, the last shape goes on through the tints.
    void SetLevel(int newLevel);
    // Which of its shapes it has now, from 0.
    size_t Shape() const { return std::min((std::max(level, 1) - 1) / tints_.size(), shapes_.size() - 1); }
    void SetActiveFalse() { GetObject().SetActive(false); }

    ItemType type{};
    int level = 0;
    // Further objects of the same piece (the other boot); they are shown, hidden and dressed with it.
    std::vector<Handle<Object>> accessories;

private:
    Sequence ShowAccessories();

    std::vector<ModelAsset> shapes_;
    // One for each level of a tier.
    std::vector<Color> tints_;
};

class Sword : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    void TrailEnabled(bool isShown);
    // The clip of this swing; moves on to the next.
    const std::string& GetAnimation();
    // `force` before the last swing of the round, else 0.
    float GetForce() const { return animationIndex + 1 == int(attackAnimations.size()) ? force : 0; }

    std::vector<std::string> attackAnimations;
    float force = 0;
    Handle<Object> trail;
    Vec3 defaultScale = Vec3::One();
    // Of the next swing.
    int animationIndex = 0;
    Handle<SoundHolder> soundHolder;
};

}  // namespace game
