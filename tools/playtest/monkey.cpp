/*
 * Plays at random, one whim at a time: `Play` draws a whim by weight, and the whim presses, drags,
 * types or changes the surroundings while it steps the session. The choices come from `random_`,
 * which is seeded from the game's stream at construction. The fingers of a whim are lifted before
 * it ends, but the spare finger may stay down through later ones, and a changed ad ending lasts
 * until another whim or the destructor replaces it.
 */
#include "tools/playtest/monkey.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/interface.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/player/player.h"
#include "game/world/rooms/mansion_room.h"

namespace playtest {
namespace {

using namespace game;

constexpr int kSecond = Time::kFramesPerSecond;
// The spare finger needs its own number because it can be down while the other two press.
constexpr int kFinger = 3000, kOtherFinger = 3001, kSpareFinger = 3002;
constexpr float kDeadlyDamage = 1e9f;

}  // namespace

Monkey::Monkey(Session& session)
    : session_(session), random_(Random.Next()), adEndingBefore_(session.App().GetHost().adEnding), bot_(session) {}

Monkey::~Monkey() {
    Input::LiftAll();
    session_.App().GetHost().adEnding = adEndingBefore_;
}

void Monkey::Play() {
    struct Whim {
        void (Monkey::*follow)();
        int weight;
    };
    static constexpr Whim kWhims[] = {
        {&Monkey::LetBotPlay, 60},
        {&Monkey::TapControls, 30},
        {&Monkey::TapTwoControlsAtOnce, 10},
        {&Monkey::HammerControl, 10},
        {&Monkey::TapAnywhere, 10},
        {&Monkey::Swipe, 10},
        {&Monkey::Roam, 12},
        {&Monkey::MoveSpareFinger, 8},
        {&Monkey::Type, 2},
        {&Monkey::Look, 8},
        {&Monkey::Idle, 6},
        {&Monkey::Suspend, 4},
        {&Monkey::ChangeAds, 8},
        {&Monkey::MoveClock, 2},
        {&Monkey::StrikeHeroDown, 2},
    };
    int total = 0;
    for (const Whim& whim : kWhims) total += whim.weight;
    // The weights add up to 182. A draw of 95 becomes 35 after the first whim, 5 after the second
    // and -5 after the third, so `TapTwoControlsAtOnce` is followed. A new whim needs no other
    // change than its row.
    int draw = random_.Range(0, total);
    for (const Whim& whim : kWhims) {
        draw -= whim.weight;
        if (draw < 0) return (this->*whim.follow)();
    }
}

void Monkey::LetBotPlay() {
    // A resting finger would keep the stick from the bot's thumb.
    if (isSpareFingerDown_ && random_.Range(0, 3) > 0) MoveSpareFinger();
    const int64_t end = Time::Frame() + random_.Range(1, 10 * kSecond);
    while (Time::Frame() < end && session_.App().IsRunning()) bot_.Play();
    // Without this the bot could still be holding on when the next whim begins.
    bot_.LetGo();
}

void Monkey::TapControls() {
    for (int taps = random_.Range(1, 6); taps > 0; --taps) {
        session_.Tap(AnyControl());
        Wait(kSecond);
    }
}

void Monkey::TapTwoControlsAtOnce() {
    Input::Press(kFinger, AnyControl());
    Input::Press(kOtherFinger, AnyControl());
    Wait(5);
    Input::Lift(kFinger);
    // The first factor is 0 or 1, so about half the time no frame passes and both fingers lift
    // together; otherwise the second one lingers for up to a second.
    session_.Step(random_.Range(0, 2) * random_.Range(0, kSecond));
    Input::Lift(kOtherFinger);
    Wait(5);
}

void Monkey::HammerControl() {
    // Chosen once, so the later taps land on the same spot even if the first one closes or moves
    // the control.
    const Vec2 place = AnyControl();
    for (int taps = random_.Range(2, 10); taps > 0; --taps) session_.Tap(place);
}

void Monkey::TapAnywhere() {
    session_.Tap(AnyPlace());
}

void Monkey::Swipe() {
    const Vec2 from = random_.Range(0, 2) == 0 ? AnyControl() : AnyPlace(), to = AnyPlace();
    const int frames = random_.Range(1, kSecond / 2);
    Input::Press(kFinger, from);
    for (int frame = 1; frame <= frames; ++frame) {
        session_.Step();
        // The fraction ends at exactly 1: four frames give 0.25, 0.5, 0.75 and 1. Without the
        // casts, integer division would give 0 until the last frame.
        Input::Drag(kFinger, from + (to - from) * (float(frame) / float(frames)));
    }
    Input::Lift(kFinger);
    Wait(5);
}

void Monkey::Roam() {
    Input::Press(kFinger, AnyPlace());
    for (int turns = random_.Range(1, 5); turns > 0; --turns) {
        session_.Step();
        Input::Drag(kFinger, AnyPlace());
        Wait(kSecond);
    }
    Input::Lift(kFinger);
    Wait(5);
}

void Monkey::MoveSpareFinger() {
    isSpareFingerDown_ = !isSpareFingerDown_;
    if (isSpareFingerDown_) {
        Input::Press(kSpareFinger, random_.Range(0, 2) == 0 ? AnyControl() : AnyPlace());
    } else {
        Input::Lift(kSpareFinger);
    }
    session_.Step();
}

void Monkey::Type() {
    // Among them are an unfinished tag and format signs, which show up places where typed text is
    // taken for markup or for a format string.
    static constexpr const char* kTexts[] = {"7", "勇者", "\b\b\b", "\n", " ", "<color=", "{0}%s\"\\", "🙂"};
    Input::Type(random_.Pick(kTexts));
    session_.Step();
}

// Whatever state the game is in must also be drawable.
void Monkey::Look() {
    session_.Draw();
    session_.Step();
}

void Monkey::Idle() {
    Wait(5 * kSecond);
}

void Monkey::Suspend() {
    session_.App().SetSuspended(true);
    // Counts on the suspension to release the finger. If the flag stayed true, the next
    // `MoveSpareFinger` would lift a finger that is no longer down.
    isSpareFingerDown_ = false;
    // Moved while suspended, so the game finds up to ten minutes gone when it resumes.
    WallClock::Set(WallClock::Now() + random_.Range(0, 600));
    session_.App().SetSuspended(false);
    session_.Step();
}

void Monkey::ChangeAds() {
    using enum desktop::DesktopHost::AdEnding;
    // `Watch` stands twice to make it twice as likely as each other ending.
    static constexpr desktop::DesktopHost::AdEnding kEndings[] = {Watch, Watch, Skip, Fail, ByPlayer};
    session_.App().GetHost().adEnding = random_.Pick(kEndings);
    session_.Step();
}

void Monkey::MoveClock() {
    // In hours, hence the factor 3600. A day stands twice to come up more often, and the negative
    // ones set the clock back.
    static constexpr double kHours[] = {0.5, 3, 9, 24, 24, 50, 24 * 400, -1, -30};
    WallClock::Set(WallClock::Now() + random_.Pick(kHours) * 3600);
    session_.Step();
}

// Only where an enemy could do it: outside the town, while the game's time runs.
void Monkey::StrikeHeroDown() {
    Player* hero = Player::Instance;
    if (hero && hero->currentMansionRoom && !hero->currentMansionRoom->isSafeZone && Time::Scale() > 0) {
        hero->healthSystemBase->Hit(nullptr, hero->Position(), kDeadlyDamage, nullptr);
    }
    // Steps even when the hero was spared: `Script::PlayFor` waits for the frame count to rise, so
    // a whim must let a frame pass.
    session_.Step();
}

Vec2 Monkey::AnyPlace() {
    return Screen::Size() * Vec2{random_.Value(), random_.Value()};
}

Vec2 Monkey::AnyControl() {
    std::vector<ShownElement> controls = ListShownElements();
    // Usually aims at usable controls, but now and then admits those that are covered or switched
    // off.
    const bool wantsUsable = random_.Range(0, 5) > 0;
    std::erase_if(controls,
                  [&](const ShownElement& shown) { return wantsUsable ? !shown.isUsable : !shown.isControl; });
    return controls.empty() ? AnyPlace() : random_.Pick(controls).screenBox.Centre();
}

void Monkey::Wait(int mostFrames) {
    // The 1 is added so that `mostFrames` itself can be drawn: `Wait(5)` steps 1 to 5 frames.
    session_.Step(random_.Range(1, mostFrames + 1));
}

}  // namespace playtest
