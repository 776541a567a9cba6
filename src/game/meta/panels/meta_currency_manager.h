// The map's counters of gold and keys. The gold counts up, or down, to each new amount.
#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class MetaCurrencyManager : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    void CurrencyUpdate();
    // For trying the counter out: pays some gold every few seconds.
    void TestCurrency();

    Handle<Text> coin_text, KeyText;
    Handle<Object> CoinHolder;

private:
    void ShowGold(float amount);

    float lastCoinAmount_ = 0;
    Tween count_, punch_;
};

}  // namespace game
