// The page on which a level's chest, or the prize of an arena win, is opened with two taps and its gold claimed, once
// or, for an ad, three times. The screen manager shows it and then calls `Init`.
#pragma once

#include "engine/ui/sprite.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class Chest;

class UIChestReward : public Component {
public:
    // How many openings the tutorial's hand has guided.
    static int ChestRewardTutorialCount();
    static void SetChestRewardTutorialCount(int count);

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void DisableStep() override { pulse_.Rewind(); }

    // When the gold has been paid, the page hands over to the chest or, without one, to `onComplete`.
    void Init(Chest* chest, Callback onComplete = {});
    void OnClickChest();
    void GiveRewardsToChest(bool isRewarded);

    // Closed, after the first tap, and open.
    std::array<Sprite, 3> chestImagePhases;
    Handle<Image> img_chest, img_shine, img_glow;
    Handle<Object> img_coinReward, group_claimButtons, tapHint;
    Handle<Text> txt_coinReward, txt_rewarded;
    Handle<Button> btn_chest, btn_claim, btn_rewarded;

private:
    // Only gold is ever paid.
    void SelectRewards();
    void SetShineAlpha(int clickCount) const;
    void OpenChest();
    void WatchAd();
    void ShowAmount(float amount) const;
    void PayPrize();
    void Exit();

    Handle<Chest> chest_;
    Callback onSequenceComplete_;
    float prize_ = 0;
    int chestClickIndex_ = 0;
    bool isTutorialActive_ = false;
    Tween pulse_, shake_;
};

}  // namespace game
