// The page that follows the player's death. While its countdown runs it takes exactly one choice: a free revive, a
// revive for an ad, or giving up, which is also what the end of the countdown means.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

class SoundHolder;

class UIRevive : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FrameStep() override;
    void DisableStep() override;

    void StartCountdown();
    void Accept();
    void FreeAccept();
    void Decline();
    void DeclineWithoutAd();
    // Ends the level as lost.
    void GameOver();

    // Seconds of game time.
    float countdown = 10;
    Handle<Text> txt_countdown, txt_freeRevive, txt_tip;
    Handle<Image> img_time;
    Handle<Button> btn_no, btn_revive, btn_freeRevive;
    Handle<Object> hint;
    Handle<SoundHolder> timerSound;
    // The countdown runs and no choice has been made.
    bool isStart = false;

private:
    // False when the page has had its choice.
    bool TakeChoice();
    void SetButtonsUsable(bool areUsable);
    void ReturnToPlay();
    // Reopens the choice for the outcome of an ad, unless an earlier outcome has ended the level.
    void ReopenChoice() { isStart = !isOver_; }

    float startTime_ = 0;
    bool isOver_ = false;
};

}  // namespace game
