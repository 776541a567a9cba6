// The fixture of tests that need the whole game: the desktop host, the persistent services and a shipped scene.
//
//     SavedValues::SetInt("PlayerLevel", 3);
//     Launch("MetaScene");
//     Play("tap StartButton \n until scene GameScene within 2");
#pragma once

#include "support/scene_test.h"
#include "tools/playtest/script.h"

namespace engine {

class GameTest : public SceneTest {
protected:
    // Starts the persistent services and then, if one is named, a scene; its first frame has not run yet.
    void Launch(const std::string& scene = {}) { session.App().LaunchInto(scene); }
    // Runs playtest lines. One that does not hold ends the test as a failure.
    void Play(std::string_view lines);

    // The analytics and track events so far.
    const std::vector<std::string>& Events() const { return session.Events(); }
    static bool IsShown(std::string_view path) { return !playtest::FindShown(path).empty(); }

    // Has no data folder: saved values stay in memory. Ads are watched to their end unless `ads` says otherwise.
    playtest::Session session;

private:
    playtest::Script script_{session};
};

}  // namespace engine
