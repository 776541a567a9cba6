// The fixture of every test that needs a running scene. Any logged error that the test does not take fails it.
#pragma once

#include <gmock/gmock.h>

#include "game/prelude.h"

namespace engine {

class SceneTest : public testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    static void Step(int frames = 1);
    static void StepSeconds(float seconds);
    // Steps until the condition holds; false when it did not within `seconds`.
    static bool StepUntil(const std::function<bool()>& condition, float seconds);

    // Copies an object tree, written as a template is, into the scene.
    static Object& Spawn(std::string json);

    // The errors logged since the last call, which no longer fail the test.
    std::vector<std::string> TakeErrors();
    // Every line logged since the test began, of every level.
    const std::vector<std::string>& Logged() const { return logged_; }

private:
    std::vector<std::string> errors_, logged_;
};

}  // namespace engine
