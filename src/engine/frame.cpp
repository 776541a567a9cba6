#include "engine/frame.h"

#include "engine/core/time.h"
#include "engine/scene/runtime.h"

namespace engine {

void RunFrame() {
    Time::BeginFrame();
    const bool isRunning = Time::Delta() > 0;

    // Host notices and touches.

    Runtime::RunFirstFrameSteps();

    if (isRunning) {
        Runtime::RunPhysicsSteps();
        ResumePhysicsWaits();
    }

    Runtime::RunFrameSteps();
    ResumeSequences();
    UpdateTweens();

    // Clips and their events.

    Runtime::RunLateSteps();
    ResumeEndOfFrameWaits();

    Runtime::RunRemovals();
    Runtime::RunSceneChange();
}

}  // namespace engine
