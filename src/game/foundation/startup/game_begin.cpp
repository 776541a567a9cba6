/*
 * Takes the player from the agreement screen to the loading scene. The first frame logs in at once
 * if the agreement is saved, and otherwise opens the terms. From there the begin button asks for
 * consent, the host answers through RequestPermissionsResponce, and a positive answer leads to
 * LoginGame. Both paths meet in onGame, which saves the agreement before it enters the game.
 */
#include "game/foundation/startup/game_begin.h"

#include "engine/platform/platform.h"
#include "game/foundation/saves/saved.h"
#include "game/services/host_activity.h"
#include "game/services/sdk_table_scene.h"
#include "game/services/server_switch.h"

namespace game {
namespace {

constexpr float kAdSdkDelay = 3;

SavedFlag HasAgreed() {
    return SavedFlag("agreements");
}

}  // namespace

REGISTER_COMPONENT(GameBegin);

void GameBegin::Describe(Fields& fields) {
    BIND_FIELDS(fields, Tagret, AgreemengNode, Tips, Tips2, UserObj, PrivacyObj, mToggle, bgImage, beginBtn_, termsBtn_,
                agreeBtn_, declineBtn_, privacyBtn_, userAgreementBtn_, tipsCloseBtn_, tips2CloseBtn_, quitBtn_);
}

void GameBegin::CreationStep() {
    beginBtn_->OnClick.Subscribe(this, &GameBegin::OnBeginGame);
    termsBtn_->OnClick.Subscribe(this, &GameBegin::OnAgreement);
    // Agreeing here closes the panel and ticks the box but saves nothing; the lasting record is
    // made in onGame.
    agreeBtn_->OnClick.Subscribe(this, [this] { OnClose(true); });
    declineBtn_->OnClick.Subscribe(this, &GameBegin::OnDecline);
    privacyBtn_->OnClick.Subscribe(this, &GameBegin::OnPrivacyClicked);
    userAgreementBtn_->OnClick.Subscribe(this, &GameBegin::OnUserAgreementClicked);
    tipsCloseBtn_->OnClick.Subscribe(this, &GameBegin::OnTipsClose);
    tips2CloseBtn_->OnClick.Subscribe(this, &GameBegin::OnTipsClose2);
    quitBtn_->OnClick.Subscribe(this, &GameBegin::OnQuit);
    HostActivity::Listen(*this, HostActivity::kConsentScreen, "RequestPermissionsResponce",
                         [this](const std::string& agree) { RequestPermissionsResponce(agree); });

    // A picture is drawn before the first frame: it must already have the cover, and no controls that would only flash.
    if (const Sprite cover = SDKTableScene::Settings().CoverImage) bgImage->sprite = cover;
    // The root starts hidden for a player who has agreed, so the controls do not show while the
    // login runs.
    Tagret->SetActive(!HasAgreed().Get());
}

void GameBegin::FirstFrameStep() {
    mToggle->SetIsOn(true);
    // The return keeps a new player from being logged in before the host has answered.
    if (!HasAgreed().Get()) return OnAgreement();
    LoginGame();
    After(kAdSdkDelay, [this] { InitADSDK(); });
}

void GameBegin::OnClose(bool isAgree) {
    AgreemengNode->SetActive(false);
    if (isAgree) mToggle->SetIsOn(true);
}

// Refusing is not final: closing the notice calls OnAgreement, which puts the terms up again.
void GameBegin::OnDecline() {
    OnClose(false);
    Tips->SetActive(true);
}

void GameBegin::OnTipsClose() {
    Tips->SetActive(false);
    OnAgreement();
}

void GameBegin::OnTipsClose2() {
    Tips2->SetActive(false);
    OnAgreement();
}

void GameBegin::OnBeginGame() {
    LoadGameLogic::GetPrivacy();
}

void GameBegin::OnQuit() {
    Platform::Quit();
}

// Only the exact text "1" is consent; any other answer, an empty one included, brings up the
// second notice, whose closing also returns to the terms.
void GameBegin::RequestPermissionsResponce(const std::string& agree) {
    if (agree == "1") {
        LoginGame();
    } else {
        Tips2->SetActive(true);
    }
}

void GameBegin::LoginGame() {
    // The login gets onGame as its callback, so the agreement is saved when that is called and not
    // when the login is asked for. A launch that ends in between shows the terms again next time.
    ServerSwitch::Instance->loadGameLogic.JavaCallVanta_Privacy({this, &GameBegin::onGame});
}

void GameBegin::onGame() {
    HasAgreed().Set(true);
    EnterGame();
}

void GameBegin::EnterGame() {
    LoadScene("LoadingScene");
    Tagret->SetActive(false);
}

void GameBegin::InitADSDK() {
    HostActivity::Call("InitADSDK");
}

}  // namespace game
