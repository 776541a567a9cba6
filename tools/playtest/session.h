// One launch of the game without a window, with what a tester has: eyes on the scene, fingers and a camera. Scripts,
// the bot and whole-game tests all play through it.
#pragma once

#include <stdexcept>

#include "desktop/application.h"
#include "desktop/window.h"

namespace playtest {

// A line that could not be carried out, or did not hold.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Objects go by name or by path ("Shop/Row2/Buy"), in which steps may be left out. Many may answer to one.
std::vector<engine::Object*> FindShown(std::string_view path);
// Shown; and for a part of the screen's interface also neither faded out, nor masked, nor beyond an edge.
bool IsInSight(const engine::Object& object);
// A touch at its centre would land on it, on a part of it or on the control that it is a part of.
bool IsReachable(const engine::Object& object);

class Session : public engine::Entity {
public:
    // The finger of `Tap`, which is none of those that a script numbers.
    static constexpr int kTapFinger = 1000;

    explicit Session(const std::string& dataFolder = {}, desktop::Letterbox size = {});

    desktop::Application& App() { return application_; }
    const desktop::Letterbox& Size() const { return size_; }
    // The analytics and track events of this launch, as `Recorder::OnEvent` gives them.
    const std::vector<std::string>& Events() const { return events_; }

    void Step(int frames = 1);
    // Presses and lifts, which takes a few frames. The place is in screen pixels.
    void Tap(engine::Vec2 place);
    void Tap(const engine::Object& object);
    void Draw();
    void SaveScreenshot(const std::string& path);

    // After every frame, with the real seconds that it took.
    engine::Event<double> OnFrame;

private:
    desktop::Letterbox size_;
    // Opened by the first picture, so that a run without one needs no GL.
    std::unique_ptr<desktop::Window> window_;
    std::vector<std::string> events_;
    desktop::Application application_;
};

}  // namespace playtest
