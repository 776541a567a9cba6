// The root of the town, which the level builder places with the map inside it. It knows the keepers, and paints the
// houses in the map's colours.
#pragma once

#include "game/prelude.h"

namespace engine {
class Model;
}  // namespace engine

namespace game {

class Healer;
class ShopKeeper;

class Town : public Component {
public:
    static inline Handle<Town> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;

    // Refreshes the four shops' "something to buy" markers.
    void CheckUpdateAvailable(bool isForceUnavailable);

    // Shown while a shop's panel is open.
    Handle<Object> fog;
    Handle<ShopKeeper> soulKeeper, petShop, blacksmith, magician;
    Handle<Healer> healer;
    // Where the player starts, in the early levels and later.
    Handle<Object> startPos, startPos2;

private:
    void OnCurrencyUpdate();

    // The parts that take the primary and the secondary colour.
    std::array<Handle<Model>, 2> towns_, shops_;
};

}  // namespace game
