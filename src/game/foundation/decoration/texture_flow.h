// Scrolls the picture of an image on its object, round and round, in game time.
#pragma once

#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game {

class TextureFlow : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, Offset, IsSelectedMaterial, SelectedMaterialIndex); }
    void CreationStep() override;
    void FrameStep() override;

    // Widths and heights of the picture a second.
    Vec2 Offset;
    // Picks one of several images on and below the object, in place of the first.
    bool IsSelectedMaterial = false;
    int SelectedMaterialIndex = 0;

private:
    Handle<Image> image_;
};

}  // namespace game
