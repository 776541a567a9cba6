// Carries out the lines of a playtest script on a session; docs/playtest.md lists them.
#pragma once

#include "tools/playtest/condition.h"

namespace playtest {

class Script {
public:
    explicit Script(Session& session) : session_(session) {}

    // Throws a `Failure` when the line does not hold. Empty lines and those that begin with # are skipped.
    void RunLine(std::string_view line);

    // After `kill` the process must end without another step.
    bool WasKilled() const { return wasKilled_; }

private:
    void Set(Words& words);
    void Launch(Words& words);
    void Skip(Words& words);
    void Quit(Words& words);
    void Kill(Words& words);
    void Wait(Words& words);
    void Clock(Words& words);
    void Tap(Words& words);
    void Type(Words& words);
    void Press(Words& words);
    void Drag(Words& words);
    void Lift(Words& words);
    void Ads(Words& words);
    void Expect(Words& words);
    void Until(Words& words);
    void Autoplay(Words& words);
    void PlayMonkey(Words& words);
    void Print(Words& words);
    void Shot(Words& words);

    // Reads "COND within SECONDS", and calls `play`, which must let a frame or more pass, until the condition holds.
    void PlayUntil(Words& words, const std::function<void()>& play);
    // Reads "SECONDS", and calls `play` until they have passed or the game has ended.
    void PlayFor(Words& words, const std::function<void()>& play);
    void PrintScreen() const;
    engine::Vec2 NextPlace(Words& words) const;
    void RequireRunning() const;

    Session& session_;
    bool wasLaunched_ = false;
    bool wasKilled_ = false;
};

}  // namespace playtest
