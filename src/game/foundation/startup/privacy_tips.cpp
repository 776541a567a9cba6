/*
 * Runs the privacy prompt and the button that opens the policy. Agreeing on either tip saves the
 * answer and goes on to the Agreement scene. The first refusal only swaps the tips, and the second
 * saves a refusal and quits. The addresses of both web pages come from the SDKTableScene settings,
 * and a link without an address is hidden.
 */
#include "game/foundation/startup/privacy_tips.h"

#include "engine/platform/platform.h"
#include "engine/storage/saved_values.h"
#include "game/services/sdk_table_scene.h"

namespace game {

REGISTER_COMPONENT(PrivacyTips);
REGISTER_COMPONENT(PrivacyBtn);

void PrivacyTips::Describe(Fields& fields) {
    BIND_FIELDS(fields, FirstTip, SecondTip, AgreeBtn, DisagreeBtn, secondAgreeBtn_, secondDisagreeBtn_,
                userAgreementBtn_, mToggle);
}

void PrivacyTips::CreationStep() {
    AgreeBtn->OnClick.Subscribe(this, &PrivacyTips::OnAgreeBtnClicked);
    DisagreeBtn->OnClick.Subscribe(this, &PrivacyTips::OnCloseBtnClicked);
    // Both tips share one agree handler, so accepting late has the same effect as accepting at
    // once.
    secondAgreeBtn_->OnClick.Subscribe(this, &PrivacyTips::OnAgreeBtnClicked);
    secondDisagreeBtn_->OnClick.Subscribe(this, &PrivacyTips::SecondOnDisagreeBtnClicked);
    mToggle->OnValueChanged.Subscribe(this, &PrivacyTips::OnToggleClick);
    userAgreementBtn_->OnClick.Subscribe(this, &PrivacyTips::OnUserAgreementClicked);
    userAgreementBtn_->GetObject().SetActive(!SDKTableScene::Settings().userAgreementAddress.empty());
}

void PrivacyTips::OnAgreeBtnClicked() {
    SavedValues::SetInt("AgreePrivacy", 1);
    GetObject().SetActive(false);
    LoadScene("Agreement");
}

// Nothing is saved yet, since the player can still agree on the second tip.
void PrivacyTips::OnCloseBtnClicked() {
    FirstTip->SetActive(false);
    SecondTip->SetActive(true);
}

void PrivacyTips::SecondOnDisagreeBtnClicked() {
    // The answer is written before Quit is asked for, so that it does not depend on code running
    // afterwards.
    SavedValues::SetInt("PrivacyTipsShown", 1);
    SavedValues::SetInt("AgreePrivacy", 0);
    GetObject().SetActive(false);
    Platform::Quit();
}

void PrivacyTips::OnUserAgreementClicked() {
    Platform::OpenAddress(SDKTableScene::Settings().userAgreementAddress);
}

void PrivacyTips::OnToggleClick(bool isOn) {
    // The silent setter is used because this runs as the toggle's own change handler, and a
    // further change event would lead back here. Switching the toggle off leaves an earlier saved
    // 1 in place.
    mToggle->SetIsOnSilently(isOn);
    // Not the agreement screen's "agreements": both keys are in players' saves.
    if (isOn) SavedValues::SetInt("agreement", 1);
}

// Needs a Button on the same object. Without an address the whole object is switched off, not just
// the click.
void PrivacyBtn::CreationStep() {
    NeedComponent<Button>().OnClick.Subscribe(this, &PrivacyBtn::ShowPrivacy);
    if (SDKTableScene::Settings().privacyPolicyAddress.empty()) GetObject().SetActive(false);
}

void PrivacyBtn::ShowPrivacy() {
    Platform::OpenAddress(SDKTableScene::Settings().privacyPolicyAddress);
}

}  // namespace game
