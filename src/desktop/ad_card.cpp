/*
 * Shows the card until the button, CloseAfter or the countdown ends it, all of them through End.
 * Only a countdown that runs out counts as watched. Tweens and waits use real time, so a paused
 * game does not hold them up.
 */
#include "desktop/ad_card.h"

namespace desktop {

using namespace engine;

REGISTER_COMPONENT(AdCard);

void AdCard::Describe(Fields& fields) {
    BIND_FIELDS(fields, closeButton_, countdown_, ring_);
}

void AdCard::CreationStep() {
    MakePersistent(GetObject());
    closeButton_->OnClick.Subscribe(this, [this] { End(false); });
    if (countdown_) Start(CountDown());
}

void AdCard::CloseAfter(float seconds) {
    tween::Delay(*this, seconds).SetUnscaled().OnComplete(this, [this] { End(false); });
}

Sequence AdCard::CountDown() {
    tween::FillAmount(*ring_, 0, kWatchSeconds).SetEase(Ease::Linear).SetUnscaled();
    // Shows 3, 2 and 1 for a real second each, while the ring empties over the same three seconds.
    for (int left = kWatchSeconds; left > 0; --left) {
        countdown_->text = std::to_string(left);
        co_await RealSeconds(1);
    }
    End(true);
}

void AdCard::End(bool wasWatched) {
    // An inactive card has already ended, so a second cause, such as a timer after a button press,
    // raises nothing.
    if (!GetObject().IsActive()) return;
    GetObject().SetActive(false);
    Destroy(GetObject());
    OnEnded.Raise(wasWatched);
}

}  // namespace desktop
