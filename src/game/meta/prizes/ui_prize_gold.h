// Pays a prize as coins that burst out of it and fly to the gold counter, each crediting its share when it arrives.
// It runs in real time, serves one prize and then removes itself. If the scene ends first, the rest is paid at once.
#pragma once

#include "game/prelude.h"

namespace game {

class UIPrizeGold : public Component {
public:
    static constexpr int kUsualCoinCount = 6;

    // Makes a copy of the effect at `source`, an object of the interface or the world, and starts it.
    static void Pay(float value, const Object& source, Callback onComplete = {}, int goldCount = kUsualCoinCount);

    void Describe(Fields& fields) override;
    void DestroyStep() override;

    // `targetPos` is in screen pixels. `onComplete` follows the last credit.
    void StartAnimation(float value, int goldCount, Vec2 targetPos, Callback onComplete = {});

    Template<> coin;

private:
    Sequence LaunchCoins(int count, Vec2 targetPos);
    void Fly(Object& gold, Vec2 targetPos);
    void Arrive(Object& gold);
    void Credit(double amount);

    float share_ = 0;
    double unpaid_ = 0;
    int coinsLeft_ = 0;
    Callback onComplete_;
};

}  // namespace game
