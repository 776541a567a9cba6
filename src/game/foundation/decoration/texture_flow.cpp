/*
 * Picks its image once at creation, then shifts that image's texture offset every frame.
 */
#include "game/foundation/decoration/texture_flow.h"

namespace game {

REGISTER_COMPONENT(TextureFlow);

void TextureFlow::CreationStep() {
    image_ = GetComponentsInChildren<Image>(true).at(IsSelectedMaterial ? SelectedMaterialIndex : 0);
}

void TextureFlow::FrameStep() {
    const Vec2 moved = image_->textureOffset + Offset * Time::Delta();
    // Wrapping keeps the offset small: 0.75 + 0.5 becomes 0.25.
    image_->textureOffset = {std::fmod(moved.x, 1.f), std::fmod(moved.y, 1.f)};
}

}  // namespace game
