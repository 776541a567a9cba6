// The privacy prompt, shown at every launch. A refusal brings up a second tip, and a second refusal ends the game.
#pragma once

#include "engine/ui/button.h"
#include "game/prelude.h"

namespace game {

class PrivacyTips : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    void OnAgreeBtnClicked();
    void OnCloseBtnClicked();
    void SecondOnDisagreeBtnClicked();
    void OnUserAgreementClicked();
    void OnToggleClick(bool isOn);

private:
    Handle<Object> FirstTip, SecondTip;
    Handle<Button> AgreeBtn, DisagreeBtn, secondAgreeBtn_, secondDisagreeBtn_, userAgreementBtn_;
    Handle<Toggle> mToggle;
};

// Makes its button open the privacy policy in the browser. It hides in a build that has no such address.
class PrivacyBtn : public Component {
public:
    void CreationStep() override;
    void ShowPrivacy();
};

}  // namespace game
