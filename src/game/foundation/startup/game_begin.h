// The agreement screen: the cover picture, the terms and the begin button, which asks the host for its consent. A
// player who has passed it once never sees it again.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

class GameBegin : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;

    void OnAgreement() { AgreemengNode->SetActive(true); }
    void OnClose(bool isAgree);
    void OnPrivacyClicked() { PrivacyObj->SetActive(true); }
    void OnUserAgreementClicked() { UserObj->SetActive(true); }
    void OnTipsClose();
    void OnTipsClose2();
    // The consent box is not consulted.
    void OnBeginGame();
    void OnQuit();

    // The host's answer.
    void RequestPermissionsResponce(const std::string& agree);
    void LoginGame();
    void EnterGame();
    void InitADSDK();

private:
    void OnDecline();
    void onGame();

    // The screen's root, and the panel with the terms.
    Handle<Object> Tagret, AgreemengNode;
    // The notices after the player's refusal and after the host's.
    Handle<Object> Tips, Tips2;
    Handle<Object> UserObj, PrivacyObj;
    Handle<Toggle> mToggle;
    Handle<Image> bgImage;
    Handle<Button> beginBtn_, termsBtn_, agreeBtn_, declineBtn_, privacyBtn_, userAgreementBtn_;
    Handle<Button> tipsCloseBtn_, tips2CloseBtn_, quitBtn_;
};

}  // namespace game
