// The lucky wheel's buttons: one free spin, then one more for a rewarded ad, or the way back to the level.
#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class UILuckyWheel : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void DisableStep() override { StopSequences(); }

    void Spin();
    void SpinComplete();
    void Rewarded();
    // Shows no ad.
    void ExitWithAd() { Exit(); }
    void Exit();

    Handle<Button> btn_spin, btn_nothanks, btn_rewarded;
    Handle<Text> spinText, rewardSpinText, noThanksText;
    // The one extra spin has been offered.
    bool isRewarded = false;

private:
    void HideButtons();
    void BeginSpin();
};

}  // namespace game
