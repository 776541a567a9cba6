// Makes the bursts of flying coins that prizes are paid with. One for each scene.
#pragma once

#include "game/prelude.h"

namespace game {

class UIPrizeGold;

class UICurrencyAnimationController : public Component {
public:
    static inline Handle<UICurrencyAnimationController> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;

    Handle<UIPrizeGold> InstantiateGoldAnimation();

    Template<UIPrizeGold> uiPrizeGold;
};

}  // namespace game
