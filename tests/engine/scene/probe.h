// A component that writes down every step it is given, and runs what a test hangs on them.
#pragma once

#include "engine/scene/runtime.h"
#include "support/scene_test.h"

namespace engine {

class Probe : public Component {
public:
    static inline std::vector<std::string> steps;
    // By the same "object step" text that is written down.
    static inline std::map<std::string, std::function<void(Probe&)>> hooks;

    static std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }

    void Describe(Fields& fields) override { BIND_FIELDS(fields, number, words, other, copyOf); }
    void CreationStep() override { Note("create"); }
    void EnableStep() override { Note("enable"); }
    void FirstFrameStep() override { Note("first"); }
    void FrameStep() override { Note("frame"); }
    void DisableStep() override { Note("disable"); }
    void DestroyStep() override { Note("destroy"); }

    int number = 0;
    std::vector<std::string> words;
    Handle<Probe> other;
    Template<Probe> copyOf;

private:
    void Note(const char* step) {
        steps.push_back(GetObject().Name() + " " + step);
        if (const auto hook = hooks.find(steps.back()); hook != hooks.end()) hook->second(*this);
    }
};

class ProbeTest : public SceneTest {
protected:
    ~ProbeTest() override {
        Probe::hooks.clear();
        Runtime::Shutdown();
        Probe::steps.clear();
    }

    static Probe& MakeProbe(std::string name) { return Object::Create(std::move(name)).AddComponent<Probe>(); }
};

}  // namespace engine
