/*
 * Looks up the first word of a line in a table and hands the remaining words to the matching
 * method, which acts on the session or throws a `Failure`. `Set`, `Clock` and `Ads` change state
 * without stepping the session, while input commands step it so that the game sees them.
 * `Autoplay`, `Until` and `PlayMonkey` share the loops `PlayUntil` and `PlayFor`, which differ in
 * what they repeat. `wasLaunched_` permits a single launch and also chooses the message when a
 * command needs a running game.
 */
#include "tools/playtest/script.h"

#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/gold_audit.h"
#include "tools/playtest/monkey.h"
#include "tools/playtest/skip_tutorial.h"

namespace playtest {
namespace {

using namespace engine;

constexpr double kSecondsPerHour = 3600;

int NextFrames(Words& words) {
    constexpr double kLongestWait = 1e7;
    const double seconds = words.NextNumber();
    // Written as a negation so that NaN is refused too. The limit also keeps the result within an
    // int: at 60 frames per second it makes 6e8 frames, below the 2.1e9 that fit.
    if (!(seconds >= 0 && seconds <= kLongestWait)) throw Failure("that is no time to wait");
    return int(std::lround(seconds * Time::kFramesPerSecond));
}

int NextFinger(Words& words) {
    // With no number given, `press`, `drag` and `lift` all mean finger 0, so they work together.
    return words.IsEmpty() ? 0 : words.NextInt();
}

void PrintSave() {
    // Indexed by the variant's `index()`, so the order must match the alternatives of
    // `SavedValue`.
    static constexpr const char* kKinds[] = {"int", "float", "string"};
    fmt::print("# save\n");
    for (const std::string& key : SavedValues::Keys()) {
        const SavedValue& value = *SavedValues::Find(key);
        // Prints lines that `RunLine` can take back. A key with a space is quoted to stay one
        // word, and {2} is used twice, for the quotes on both sides of a string.
        fmt::print("set {0} {1} {2}{3}{2}\n", key.find(' ') == std::string::npos ? key : '"' + key + '"',
                   kKinds[value.index()], std::holds_alternative<std::string>(value) ? "\"" : "", SavedValueText(key));
    }
}

}  // namespace

void Script::RunLine(std::string_view line) {
    static const std::map<std::string, void (Script::*)(Words&)> kCommands = {
        {"set", &Script::Set},       {"launch", &Script::Launch},     {"quit", &Script::Quit},
        {"kill", &Script::Kill},     {"wait", &Script::Wait},         {"clock", &Script::Clock},
        {"tap", &Script::Tap},       {"type", &Script::Type},         {"press", &Script::Press},
        {"drag", &Script::Drag},     {"lift", &Script::Lift},         {"ads", &Script::Ads},
        {"expect", &Script::Expect}, {"until", &Script::Until},       {"print", &Script::Print},
        {"shot", &Script::Shot},     {"autoplay", &Script::Autoplay}, {"monkey", &Script::PlayMonkey},
        {"skip", &Script::Skip},
    };
    Words words(line);
    if (words.IsEmpty()) return;
    const std::string name = words.Next();
    if (name.starts_with('#')) return;
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw Failure(fmt::format("unknown command \"{}\"", name));
    (this->*command->second)(words);
    // Refuses surplus words, as in "quit now", though by then the command has already acted.
    words.ExpectEnd();
}

void Script::Set(Words& words) {
    const std::string key = words.Next(), kind = words.Next();
    if (kind == "int") {
        SavedValues::SetInt(key, words.NextInt());
    } else if (kind == "float") {
        SavedValues::SetFloat(key, float(words.NextNumber()));
    } else if (kind == "string") {
        SavedValues::SetString(key, words.Rest());
    } else {
        throw Failure("expected int, float or string");
    }
    // Committed with each `set`, so the value does not depend on a later commit, which a `kill`
    // would prevent.
    SavedValues::Commit();
}

void Script::Launch(Words& words) {
    // The mark is set before the launch is tried, so an attempt that throws counts as well.
    if (std::exchange(wasLaunched_, true)) throw Failure("one run is one launch: run again on the same folder");
    if (words.IsEmpty()) {
        session_.App().Launch();
    } else {
        session_.App().LaunchInto(words.Rest());
    }
}

void Script::Skip(Words& words) {
    if (words.Next() != "tutorial") throw Failure("only the tutorial can be skipped");
    SkipTutorial();
}

void Script::Quit(Words& words) {
    session_.App().Quit();
}

void Script::Kill(Words& words) {
    // Only raises the flag; the caller of `RunLine` must check it and end the process.
    wasKilled_ = true;
}

void Script::Wait(Words& words) {
    // Before the launch waiting is an error, but after the game has ended it passes, since `Step`
    // then runs no frames.
    if (!wasLaunched_) RequireRunning();
    session_.Step(NextFrames(words));
}

void Script::Clock(Words& words) {
    const std::string word = words.Next();
    // "at" sets the clock to the number that follows. Otherwise the word is a shift in hours: 24
    // adds 86400 seconds, and a negative number goes back.
    WallClock::Set(word == "at" ? words.NextNumber() : WallClock::Now() + Words(word).NextNumber() * kSecondsPerHour);
}

void Script::Tap(Words& words) {
    RequireRunning();
    const std::vector<Object*> shown = FindShown(words.Rest());
    if (shown.empty()) throw Failure("no such object is shown");
    // A covered one is tapped all the same, as a finger would: the touch lands on what covers it.
    const auto reachable = std::ranges::find_if(shown, [](const Object* object) { return IsReachable(*object); });
    session_.Tap(reachable == shown.end() ? *shown.front() : **reachable);
}

void Script::Type(Words& words) {
    RequireRunning();
    std::string text = words.Rest();
    for (const auto& [escape, key] : {std::pair{"\\b", Input::kBackspace}, {"\\n", Input::kEnter}}) {
        // The two characters of the escape, a backslash and a letter, shrink to one key code, so
        // a\b is typed as two characters.
        for (size_t at; (at = text.find(escape)) != std::string::npos;) text.replace(at, 2, 1, key);
    }
    Input::Type(text);
    session_.Step(2);
}

void Script::Press(Words& words) {
    RequireRunning();
    // Read in a statement of its own, because the order in which call arguments are evaluated is
    // not fixed and the finger's number comes after the place.
    const Vec2 place = NextPlace(words);
    Input::Press(NextFinger(words), place);
    session_.Step();
}

void Script::Drag(Words& words) {
    RequireRunning();
    const Vec2 place = NextPlace(words);
    Input::Drag(NextFinger(words), place);
    session_.Step();
}

void Script::Lift(Words& words) {
    Input::Lift(NextFinger(words));
    session_.Step();
}

void Script::Ads(Words& words) {
    using enum desktop::DesktopHost::AdEnding;
    static const std::map<std::string, desktop::DesktopHost::AdEnding> kEndings = {
        {"watch", Watch}, {"skip", Skip}, {"fail", Fail}, {"manual", ByPlayer}};
    const auto ending = kEndings.find(words.Next());
    if (ending == kEndings.end()) throw Failure("expected watch, skip, fail or manual");
    session_.App().GetHost().adEnding = ending->second;
}

void Script::Expect(Words& words) {
    const Condition condition = Condition::Parse(words, session_);
    // Asked once, with no frame passed since parsing, so `won` and `progress`, which need a change
    // after that, can hold only under `until`.
    if (!condition.holds()) throw Failure(condition.describe());
}

void Script::Until(Words& words) {
    PlayUntil(words, [this] { session_.Step(); });
}

void Script::Autoplay(Words& words) {
    Bot bot(session_);
    std::string word = words.Next();
    if (word == "frugal") {
        bot.SetBuysUpgrades(false);
        word = words.Next();
    }
    if (word == "for") return PlayFor(words, [&] { bot.Play(); });
    if (word != "until") throw Failure("expected until or for");
    try {
        PlayUntil(words, [&] { bot.Play(); });
    } catch (const Failure& failure) {
        // Adds what the bot was after, since the condition alone does not tell where it got stuck.
        throw Failure(fmt::format("{}; the bot was {}", failure.what(), bot.Intent()));
    }
}

void Script::PlayMonkey(Words& words) {
    RequireRunning();
    // Declared before the monkey and so destroyed after it: the audit covers the monkey's whole
    // life.
    GoldAudit audit(session_);
    Monkey monkey(session_);
    PlayFor(words, [&] { monkey.Play(); });
}

void Script::PlayFor(Words& words, const std::function<void()>& play) {
    // Checked between calls, so a long whim may run past the end. A game that ends early is no
    // failure here, unlike in `PlayUntil`.
    const int64_t lastFrame = Time::Frame() + NextFrames(words);
    while (Time::Frame() < lastFrame && session_.App().IsRunning()) play();
}

void Script::PlayUntil(Words& words, const std::function<void()>& play) {
    // Must come before `Condition::Parse`, which takes all the words: in "shown Shop within 5" the
    // name would otherwise become "Shop within 5".
    Words limit = words.SplitOffAfter("within");
    const int64_t lastFrame = Time::Frame() + NextFrames(limit);
    limit.ExpectEnd();
    const Condition condition = Condition::Parse(words, session_);
    // The condition is asked before the other two checks. That lets `until ended` succeed once the
    // game has stopped, and lets a condition that comes true on the last frame still count. One
    // that holds at once costs no frame.
    while (!condition.holds()) {
        RequireRunning();
        if (Time::Frame() >= lastFrame) throw Failure("time ran out: " + condition.describe());
        play();
    }
}

void Script::Print(Words& words) {
    const std::string what = words.Next();
    if (what == "saved") {
        const std::string key = words.Rest();
        fmt::print("{} = {}\n", key, SavedValueText(key));
    } else if (what == "save") {
        PrintSave();
    } else if (what == "time") {
        fmt::print("time {:.2f}\n", Time::PreciseUnscaledNow());
    } else if (what == "events") {
        for (const std::string& event : session_.Events()) fmt::print("{}\n", event);
    } else if (what == "screen") {
        PrintScreen();
    } else {
        throw Failure("expected saved, save, time, events or screen");
    }
}

void Script::PrintScreen() const {
    fmt::print("scene {}\n", CurrentSceneName());
    for (const ShownElement& element : ListShownElements()) {
        // In window coordinates, the ones that `NextPlace` reads, so a printed centre can be used
        // in `press` or `drag`.
        const Vec2 centre = session_.Size().ToWindow(element.screenBox.Centre()), size = element.screenBox.Size();
        fmt::print("{} {} at {:.0f} {:.0f} size {:.0f}x{:.0f}", element.isControl ? "control" : "text",
                   element.object->Path(), centre.x, centre.y, size.x, size.y);
        if (element.isControl && !element.isUsable) fmt::print(" (not usable)");
        // JSON escapes line breaks, which keeps each element on one line.
        if (!element.text.empty()) fmt::print(" {}", Json(element.text).Dump());
        fmt::print("\n");
    }
}

void Script::Shot(Words& words) {
    RequireRunning();
    session_.SaveScreenshot(words.Rest());
}

Vec2 Script::NextPlace(Words& words) const {
    // Braces guarantee that x is read before y.
    return session_.Size().ToScreen({float(words.NextNumber()), float(words.NextNumber())});
}

void Script::RequireRunning() const {
    if (!session_.App().IsRunning()) throw Failure(wasLaunched_ ? "the game has ended" : "the game is not launched");
}

}  // namespace playtest
