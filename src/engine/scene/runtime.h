// The machinery under objects and components: it owns the tree, runs the steps and carries out removals and scene
// changes. Only the engine itself and test fixtures use it; frame.cpp shows the order of one frame.
#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

// Logs the failure of a step, naming the component or object that it belongs to.
void ReportFailure(const Entity* culprit, const std::exception& failure);

// Runs game code from the engine. A failure abandons that code alone, and the frame goes on.
template <class Step>
void RunGuarded(const Entity* culprit, Step&& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        ReportFailure(culprit, failure);
    }
}

class Runtime {
public:
    static Object& Root();

    // The stages of a frame.
    static void RunFirstFrameSteps();
    static void RunPhysicsSteps();
    static void RunFrameSteps();
    static void RunLateSteps();
    static void RunRemovals();
    // True when the scene has changed.
    static bool RunSceneChange();

    static void NotifySuspended(bool isSuspended);
    // Runs the quit steps, then removes every object, the persistent ones too.
    static void Shutdown();

    // Brings the components of a subtree into line after it was shown, hidden, moved or added.
    static void Refresh(Object& object);
    static void Refresh(const std::vector<Object*>& objects);
    static void Refresh(Component& component);

    static void Remove(Object& object);
    static void Remove(Component& component);
    static void SetPersistent(Object& object) { object.isPersistent_ = true; }

private:
    class StepList;
    struct State;

    static State& GetState();
    static void UpdateShown(Object& object, std::vector<Component*>& changed);
    static void RunDestroySteps(Object& object);
    static void RunDestroyStep(Component& component);
    static void ExpireTree(Object& object);
    static void Remove(const std::vector<Object*>& objects);
    static void EndScene(bool includePersistent);
};

// Sequences resume in the order in which they were started.
void ResumePhysicsWaits();
void ResumeSequences();
void ResumeEndOfFrameWaits();
void ClearSequences();

void UpdateTweens();
void ClearTweens();

}  // namespace engine
