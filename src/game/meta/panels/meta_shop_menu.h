// The map's shop, whose one offer is gold for an ad.
#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class MetaShopMenu : public Component {
public:
    static inline Handle<MetaShopMenu> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void WatchReward();

    Handle<Text> CoinRewardAmounth;
    Handle<Button> btn_watchReward;
};

}  // namespace game
