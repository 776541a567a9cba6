// What stands in for a full-screen ad on the desktop. It runs in real time, since the game is paused behind it, and
// removes itself when it ends. The desktop host makes it.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace desktop {

class AdCard : public engine::Component {
public:
    static constexpr int kWatchSeconds = 3;

    void Describe(engine::Fields& fields) override;
    void CreationStep() override;

    // Closes it as its button would, after so many real seconds.
    void CloseAfter(float seconds);

    // Raised once: whether the countdown ran out.
    engine::Event<bool> OnEnded;

private:
    engine::Sequence CountDown();
    void End(bool wasWatched);

    engine::Handle<engine::Button> closeButton_;
    // Only a rewarded ad has these.
    engine::Handle<engine::Text> countdown_;
    engine::Handle<engine::Image> ring_;
};

}  // namespace desktop
