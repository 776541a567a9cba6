/*
 * Registers the sprite component under its name and binds its authored fields.
 */
#include "engine/render/sprite_renderer.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    BIND_FIELDS(fields, sprite, color, size, pivot, facing, additive, spin, order);
}

}  // namespace engine
