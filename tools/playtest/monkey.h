// Does what no designer expects: taps anywhere, twice at once, with more fingers, in the middle of ads and scene
// changes; it suspends the game, moves the clock and has the hero struck down. In between it lets the bot play, which
// takes it to places that chance alone would never reach.
#pragma once

#include "tools/playtest/bot/bot.h"

namespace playtest {

class Monkey {
public:
    // Its whims follow from the game's seed.
    explicit Monkey(Session& session);
    // Lifts its fingers, and leaves the ads as it found them.
    ~Monkey();

    // Follows one whim, which takes from a frame to some seconds.
    void Play();

private:
    void LetBotPlay();
    void TapControls();
    void TapTwoControlsAtOnce();
    void HammerControl();
    void TapAnywhere();
    void Swipe();
    void Roam();
    void MoveSpareFinger();
    void Type();
    void Look();
    void Idle();
    void Suspend();
    void ChangeAds();
    void MoveClock();
    void StrikeHeroDown();

    engine::Vec2 AnyPlace();
    // The centre of a shown control, also of one that is covered or switched off.
    engine::Vec2 AnyControl();
    void Wait(int mostFrames);

    Session& session_;
    engine::RandomStream random_;
    desktop::DesktopHost::AdEnding adEndingBefore_;
    Bot bot_;
    bool isSpareFingerDown_ = false;
};

}  // namespace playtest
