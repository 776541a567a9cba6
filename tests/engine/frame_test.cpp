#include "engine/frame.h"

#include "engine/animation/animator.h"
#include "engine/content/files.h"
#include "engine/platform/platform.h"
#include "engine/scene/runtime.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Every stage of a frame writes itself down here.
std::vector<std::string> heard;

Sequence NoteEvery(Wait wait, std::string line) {
    for (;;) {
        co_await Wait(wait);
        heard.push_back(line);
    }
}

// Steps before the others, though it is made last: as the touch tracker does.
struct First : Component {
    static constexpr int kStepOrder = -100;
    void FrameStep() override { heard.emplace_back("frame, early"); }
};

// Steps after the others, though it is made first: as the camera does.
struct Last : Component {
    static constexpr int kStepOrder = 100;
    void FrameStep() override { heard.emplace_back("frame, late"); }
};

struct Stages : Component {
    void FirstFrameStep() override { heard.emplace_back("first frame"); }
    void PhysicsStep() override { heard.emplace_back("physics"); }
    void ContactBegan(Collider&) override { heard.emplace_back("contact"); }
    void FrameStep() override {
        heard.emplace_back("frame");
        if (ending) ending();
    }
    void LateStep() override { heard.emplace_back("late"); }
    void DestroyStep() override { heard.push_back(GetObject().Name() + " destroyed"); }

    std::function<void()> ending;
};

// Tells when its object comes and goes, also from content.
struct FrameNote : Component {
    void CreationStep() override { heard.push_back(GetObject().Name() + " created"); }
    void DestroyStep() override { heard.push_back(GetObject().Name() + " destroyed"); }
};
REGISTER_COMPONENT(FrameNote);

// The lines from the last physics step on.
std::vector<std::string> LastFrame() {
    const auto start = std::find(heard.rbegin(), heard.rend(), std::string("physics"));
    return {start.base() - 1, heard.end()};
}

class OneFrame : public SceneTest {
protected:
    OneFrame() {
        Object& last = Object::Create("Last");
        last.AddComponent<Last>();
        stages = &Spawn(R"({"name": "Stages", "components": {"SphereCollider": {"isTrigger": true}}})")
                      .AddComponent<Stages>();
        Spawn(R"({"name": "Body", "components": {"BoxCollider": {}}})");
        swinger = &Spawn(R"({"name": "Swinger", "components": {
            "Model": {"model": "hero/body_0"}, "Animator": {"clip": "attack_0"}}})");
        swinger->GetComponent<Animator>()->OnClipEvent.Subscribe(&*stages, [](std::string_view name) {
            if (name == "Attack") heard.emplace_back("clip");
        });
        Object& first = Object::Create("First");
        first.AddComponent<First>();

        // Started by the one that steps last, so that their order is the order of starting alone.
        last.GetComponent<Last>()->Start(NoteEvery(NextFrame(), "sequence started first"));
        first.GetComponent<First>()->Start(NoteEvery(NextFrame(), "sequence started second"));
        stages->Start(NoteEvery(NextPhysicsStep(), "physics wait"));
        stages->Start(NoteEvery(EndOfFrame(), "end of frame"));
        tween::Number(*stages, 0, 1, 100, [](float) { heard.emplace_back("tween"); });
        Platform::OnNotice().Subscribe(&*stages, [](const HostNotice&) { heard.emplace_back("notice"); });
        Platform::PostNotice({"Stages", "Hello", ""});
    }
    ~OneFrame() override {
        Runtime::Shutdown();
        heard.clear();
    }

    Handle<Stages> stages;
    Handle<Object> swinger;
};

TEST_F(OneFrame, RunsItsStagesInTheOrderThatTheRulesLeanOn) {
    Step();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("notice", "first frame", "physics", "contact", "physics wait",
                                                      "frame, early", "frame", "frame, late", "sequence started first",
                                                      "sequence started second", "tween", "late", "end of frame"));

    // Clip events come after the tweens and before the late steps, in whichever frame they fall.
    ASSERT_TRUE(StepUntil([] { return std::ranges::count(heard, std::string("clip")) > 0; }, 3));
    EXPECT_THAT(LastFrame(),
                ElementsAre("physics", "physics wait", "frame, early", "frame", "frame, late", "sequence started first",
                            "sequence started second", "tween", "clip", "late", "end of frame"));

    DestroyNow(swinger.Get());

    // Removals follow the end of the frame, and a scene change follows them: the next scene is made last.
    SetContentText("scenes/Next.json", R"({"children": [{"name": "Newcomer", "components": {"FrameNote": {}}}]})");
    Object& doomed = Object::Create("Doomed");
    doomed.AddComponent<FrameNote>();
    stages->ending = [&doomed] {
        Destroy(doomed);
        LoadScene("Next");
    };
    Step();
    EXPECT_THAT(LastFrame(), ElementsAre("physics", "physics wait", "frame, early", "frame", "frame, late",
                                         "sequence started first", "sequence started second", "tween", "late",
                                         "end of frame", "Doomed destroyed", "Stages destroyed", "Newcomer created"));
    EXPECT_EQ(CurrentSceneName(), "Next");
}

}  // namespace
}  // namespace engine
