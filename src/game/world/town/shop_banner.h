// What floats above an open shop: its icon, with a marker that pulses while something can be bought, and its name.
#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ShopBanner : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    void SetMarker(bool isActive);

    Handle<Image> sprite_icon;
    Handle<Object> marker;
};

class ShopSign : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    Handle<Text> shopNameText;
};

}  // namespace game
