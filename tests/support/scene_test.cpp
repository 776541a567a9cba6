/*
 * Starts every test from the same random seed, time scale and screen size, and runs the engine's
 * frames on demand.
 */
#include "support/scene_test.h"

#include "engine/audio/audio.h"
#include "engine/content/files.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/runtime.h"
#include "engine/storage/saved_values.h"

namespace engine {

SceneTest::SceneTest() {
    Random = RandomStream(1);
    Time::SetScale(1);
    Input::Reset();
    Screen::SetSize(540, 960);
    SetLogListener([this](LogLevel level, std::string_view message) {
        logged_.emplace_back(message);
        if (level == LogLevel::Error) errors_.emplace_back(message);
    });
}

SceneTest::~SceneTest() {
    // The scene goes first, so that pauses held by its objects are released before the check and
    // errors logged during the shutdown still count. The listener captures this object and must be
    // removed before it dies.
    Runtime::Shutdown();
    EXPECT_FALSE(Time::IsPaused()) << "a pause has outlived its holder";
    SavedValues::Close();
    Audio::SetListenerVolume(1);
    SetLogListener(nullptr);
    EXPECT_THAT(errors_, testing::IsEmpty());
}

void SceneTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame();
}

void SceneTest::StepSeconds(float seconds) {
    Step(RoundToInt(seconds * Time::kFramesPerSecond));
}

bool SceneTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is evaluated before each frame and once more at the end, so one with side
    // effects runs again even after it has held.
    for (int left = RoundToInt(seconds * Time::kFramesPerSecond); left > 0 && !condition(); --left) Step();
    return condition();
}

Object& SceneTest::Spawn(std::string json) {
    // Numbers the paths, so that each spawned tree gets a template of its own.
    static int count = 0;
    const std::string path = fmt::format("Test/Spawned{}", ++count);
    SetContentText("templates/" + path + ".json", std::move(json));
    return *Template<>(path).Instantiate();
}

std::vector<std::string> SceneTest::TakeErrors() {
    return std::exchange(errors_, {});
}

}  // namespace engine
