/*
 * Runs the game frame by frame and finds and touches what it shows. Taps advance through `Step`,
 * which raises `OnFrame` after each frame with the real seconds it took; listeners such as the
 * gold audit depend on that. `FindShown` walks the scene with `AnswersTo` and `IsInSight`, while
 * `IsReachable` asks where a touch would land. Drawing is separate from stepping and happens on
 * request.
 */
#include "tools/playtest/session.h"

#include <chrono>

#include "engine/input/screen.h"
#include "engine/ui/interface.h"
#include "engine/ui/widgets.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kTapFrames = 2;

// Matches the path from its end and allows gaps: "Shop/Buy" fits a Buy anywhere below a Shop. The
// recursion tries each ancestor, so a path can still match further up when a nearer namesake
// fails.
bool AnswersTo(const Object& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == path;
    if (object.Name() != path.substr(slash + 1)) return false;
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (AnswersTo(*above, path.substr(0, slash))) return true;
    }
    return false;
}

void CollectShown(const Object& parent, std::string_view path, std::vector<Object*>& found) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Object& child = parent.Child(i);
        // A hidden object takes its whole subtree out of the search.
        if (!child.IsShown()) continue;
        if (AnswersTo(child, path) && IsInSight(child)) found.push_back(&child);
        // The search goes on below a match, so nested namesakes are found too, after their
        // parents.
        CollectShown(child, path, found);
    }
}

}  // namespace

std::vector<Object*> FindShown(std::string_view path) {
    std::vector<Object*> found;
    CollectShown(SceneRoot(), path, found);
    return found;
}

bool IsInSight(const Object& object) {
    const Canvas* canvas = object.GetComponentInParents<Canvas>();
    // Objects in the world count even when off the screen; those on other canvases must be on it.
    return object.IsShown() && (!canvas || canvas->space == Canvas::Space::World || IsOnScreen(object));
}

bool IsReachable(const Object& object) {
    const Object* target = TouchTargetAt(ScreenCentre(object));
    if (!target) return false;
    // The touch may land on the object, on something inside it, such as a button's label, or on a
    // control around it, as when the object is that label.
    return target == &object || target->IsInside(object) ||
           (object.IsInside(*target) && target->GetComponent<Control>());
}

Session::Session(const std::string& dataFolder, desktop::Letterbox size) : size_(size), application_(dataFolder) {
    Screen::SetSize(size.GameArea().width, size.GameArea().height);
    // From here on the date moves with the frames, however fast they run.
    WallClock::Set(WallClock::Now());
    application_.GetHost().adEnding = desktop::DesktopHost::AdEnding::Watch;
    application_.GetRecorder().OnEvent.Subscribe(this, [this](const std::string& event) { events_.push_back(event); });
}

void Session::Step(int frames) {
    using Clock = std::chrono::steady_clock;
    // Asked before each frame, so a game that quits midway cuts the rest short.
    for (int i = 0; i < frames && application_.IsRunning(); ++i) {
        const Clock::time_point start = Clock::now();
        application_.RunFrame();
        OnFrame.Raise(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void Session::Tap(Vec2 place) {
    Input::Press(kTapFinger, place);
    // Frames pass while the finger is down and again after it lifts, so the game sees both states
    // before the next action.
    Step(kTapFrames);
    Input::Lift(kTapFinger);
    Step(kTapFrames);
}

void Session::Tap(const Object& object) {
    Tap(ScreenCentre(object));
}

void Session::Draw() {
    std::string problem;
    // Opened at the first drawing and then kept, so a run that draws nothing does without a
    // window.
    if (!window_) window_ = desktop::Window::OpenOffscreen(size_, problem);
    if (!window_) throw Failure(problem);
    window_->Draw();
}

void Session::SaveScreenshot(const std::string& path) {
    Draw();
    if (!window_->SavePicture(path)) throw Failure("cannot write " + path);
}

}  // namespace playtest
