// The sky, fog and light of a place. The one shown last is used; without any, the defaults below are.
#pragma once

#include "engine/render/live_list.h"

namespace engine {

class Environment : public Listed<Environment> {
public:
    static const Environment& Current();

    void Describe(Fields& fields) override;

    Color sky = Color::Hex(0x8fd3f4);
    // The sky's colour unless authored.
    Color fog = sky;
    // Distances from the camera.
    float fogStart = 95;
    float fogEnd = 220;

    // The sun, and the way that its light travels.
    Color key = Color::Hex(0xfff1d6);
    Vec3 keyDirection = {0.5f, -0.8f, 0.35f};
    // The light from the sky, which is all that reaches a shadow.
    Color fill = Color::Hex(0xb4c4f0);
    // Outlines characters and props.
    Color rim = Color::Hex(0xfff8e8);
};

}  // namespace engine
