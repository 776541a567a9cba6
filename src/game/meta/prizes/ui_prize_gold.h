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
    // The same for a prize whose claim is saved already. What is still in the air is saved too, so a kill loses none.
    static void PayClaimed(float value, const Object& source, Callback onComplete = {});
    // Saves a prize that is won but not handed out yet, so that a kill before then loses none. Paying it with
    // `PayClaimed` takes its place.
    static void Owe(float value);
    // Credits what an earlier launch left in the air. Call it before any prize can be claimed in the scene.
    static void PayArrears();

    void Describe(Fields& fields) override;
    void DestroyStep() override;

    // `targetPos` is in screen pixels. `onComplete` follows the last credit.
    void StartAnimation(float value, int goldCount, Vec2 targetPos, Callback onComplete = {});

    Template<> coin;

private:
    static UIPrizeGold& Burst(float value, const Object& source, Callback onComplete, int goldCount);
    static void SaveArrears();

    Sequence LaunchCoins(int count, Vec2 targetPos);
    void Fly(Object& gold, Vec2 targetPos);
    void Arrive(Object& gold);
    void Credit(double amount);

    float share_ = 0;
    double unpaid_ = 0;
    int coinsLeft_ = 0;
    bool isClaimed_ = false;
    Callback onComplete_;
};

}  // namespace game
