/*
 * Steps the engine's systems once each in a fixed order. The clock and input come first, so that
 * what follows sees this frame's time and touches; then come physics, the frame steps, agents and
 * tweens, animation and the late steps. Removals, a scene change and the commit of saved values
 * close the frame.
 */
#include "engine/frame.h"

#include "engine/animation/animator.h"
#include "engine/animation/bone_attachment.h"
#include "engine/audio/audio.h"
#include "engine/content/blueprint.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/render/model.h"
#include "engine/scene/runtime.h"
#include "engine/storage/saved_values.h"
#include "engine/ui/interface.h"
#include "engine/ui/labels.h"

namespace engine {

void RunFrame() {
    Time::BeginFrame();
    // Delta is 0 during a pause or at scale 0. Physics and agents then stand still, while
    // sequences, tweens and the step functions are still called. It also keeps Steer from dividing
    // by a zero delta.
    const bool isRunning = Time::Delta() > 0;

    Platform::DeliverNotices();
    Input::BeginFrame();
    DispatchTouches();

    Runtime::RunFirstFrameSteps();

    if (isRunning) {
        Runtime::RunPhysicsSteps();
        UpdateContacts();
        ResumePhysicsWaits();
    }

    Runtime::RunFrameSteps();
    ResumeSequences();
    if (isRunning) UpdateNavAgents();
    UpdateTweens();

    Animator::UpdateAll();
    BoneAttachment::UpdateAll();

    // After animation and attachments, so late steps can build on where those have put things.
    Runtime::RunLateSteps();
    SettleWorldLabels();
    ResumeEndOfFrameWaits();
    Trail::UpdateAll();
    ParticleSystem::UpdateAll();

    Runtime::RunRemovals();
    // Runs after the removals. Scenery and templates are let go only in a frame that did change
    // the scene.
    if (Runtime::RunSceneChange()) {
        ModelAsset::LetGoOfUnusedScenery();
        LetGoOfExpandedTemplates();
    }

    Audio::Update();
    SavedValues::Commit();
}

}  // namespace engine
