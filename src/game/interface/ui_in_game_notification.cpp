/*
 * Shows one notice at a time. SetNotification fills in text and icon and starts a timeline of
 * fades, whose end calls ResetNotification to hide everything. Undisturbed, a notice lasts 0.5 +
 * 1.5 + 0.5 = 2.5 seconds.
 */
#include "game/interface/ui_in_game_notification.h"

#include "game/foundation/text/localization.h"
#include "game/foundation/utilities/singleton.h"
#include "game/interface/notice_kinds.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f, kHoldSeconds = 1.5f, kPanelAlpha = 0.7f;

}  // namespace

void UIInGameNotification::Describe(Fields& fields) {
    BIND_FIELDS(fields, txt_notificationText, notificationPanel, img_notificationIcon, noticeKinds);
}

void UIInGameNotification::CreationStep() {
    if (ClaimInstance(instance, this)) ResetNotification();
}

void UIInGameNotification::SetNotification(std::string_view localizationKey) {
    txt_notificationText->text = Localize(localizationKey);
    Show(true);
    noticeKinds->ShowIcon(*img_notificationIcon, localizationKey);
    // The timeline of the previous notice has to go first. Otherwise its fade-out would work
    // against the new fade-in, and its completion would hide the new notice too early.
    tween::Kill(*this);
    tween::Timeline(*this)
        .Append(tween::Fade(*notificationPanel, kPanelAlpha, kFadeSeconds))
        .Join(tween::Fade(*txt_notificationText, 1, kFadeSeconds))
        .Join(tween::Fade(*img_notificationIcon, 1, kFadeSeconds))
        .Wait(kHoldSeconds)
        .Append(tween::Fade(*notificationPanel, 0, kFadeSeconds))
        .Join(tween::Fade(*txt_notificationText, 0, kFadeSeconds))
        .Join(tween::Fade(*img_notificationIcon, 0, kFadeSeconds))
        .OnComplete(this, &UIInGameNotification::ResetNotification);
}

void UIInGameNotification::ResetNotification() {
    notificationPanel->SetAlpha(0);
    txt_notificationText->SetAlpha(0);
    img_notificationIcon->SetAlpha(0);
    Show(false);
}

void UIInGameNotification::Show(bool isShown) {
    notificationPanel->GetObject().SetActive(isShown);
    txt_notificationText->GetObject().SetActive(isShown);
    // The icon is only ever hidden here. For a new notice, SetNotification hands it to ShowIcon
    // together with the key.
    if (!isShown) img_notificationIcon->GetObject().SetActive(false);
}

REGISTER_COMPONENT(UIInGameNotification);

}  // namespace game
