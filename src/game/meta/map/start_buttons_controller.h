// The two buttons that start a run from the map: the plain one, and the boosted one that costs an ad. On the first
// island the boost is shown off once, for free, and is then withheld.
#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class StartButtonsController : public Component {
public:
    static bool IsBoosStartTutorialDone();
    static void SetIsBoosStartTutorialDone(bool isDone);

    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    void OnClickStart();
    void OnClickStartWithAd();
    void StartWithAd();
    void StartAdFailed();
    void LoadNextScene();

    Handle<Button> btn_start, btn_start_ad;
    Handle<Object> img_ad;
    // The boosted start is free.
    bool isAdDisable = false;

private:
    void BoostTutorial();
};

}  // namespace game
