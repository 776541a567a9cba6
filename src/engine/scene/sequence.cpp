/*
 * Keeps the started coroutines of components and resumes them from three passes: physics waits,
 * timed or conditional waits, and end-of-frame waits. Start runs a sequence up to its first wait,
 * where Wait::await_suspend records in the current RunningSequence what it waits for and which
 * coroutine to resume. Stopping only marks a sequence, and the end-of-frame pass frees those that
 * are over.
 */
#include "engine/scene/sequence.h"

#include "engine/core/time.h"
#include "engine/scene/runtime.h"

namespace engine {

struct RunningSequence final : Entity {
    // `waiter` is read from `body`, so `body` must stay declared before it.
    RunningSequence(Component& component, Sequence started)
        : owner(&component), epoch(component.sequenceEpoch_), body(std::move(started)), waiter(body.coroutine_) {}

    // StopSequences raises the owner's epoch, which ends all its earlier sequences together: one
    // started at epoch 3 is over once the owner is at 4.
    bool IsOver() const { return isStopped || body.coroutine_.done() || !owner || owner->sequenceEpoch_ != epoch; }

    bool IsDue() const {
        // Forgives the rounding of a wait that is a whole number of frames.
        constexpr double kSlack = 1e-5;
        // Even a wait of zero seconds lasts until a later frame.
        if (Time::Frame() == waitFrame) return false;
        switch (wait.kind) {
            case Wait::Kind::Seconds: return Time::PreciseNow() + kSlack >= waitEnd;
            case Wait::Kind::RealSeconds: return Time::PreciseUnscaledNow() + kSlack >= waitEnd;
            case Wait::Kind::NextFrame: return true;
            case Wait::Kind::Condition: return wait.condition();
            // Physics and end-of-frame waits are resumed by their own passes.
            default: return false;
        }
    }

    template <class Test>
    void ResumeIf(Test isDue) {
        if (IsOver()) return;
        // Taken before the resume, because the sequence may remove its own component and so empty
        // the handle that a report would need.
        const Component* component = owner;
        // A sequence may start another from its body, so the outer one is put back afterwards.
        RunningSequence* outer = std::exchange(current, this);
        try {
            if (isDue(*this)) {
                waiter.resume();
                // Rethrows what escaped the outermost coroutine, which stored it instead of
                // throwing through resume.
                body.await_resume();
            }
        } catch (const std::exception& failure) {
            isStopped = true;
            ReportFailure(component, failure);
        }
        current = outer;
    }

    static inline RunningSequence* current = nullptr;

    Handle<Component> owner;
    uint32_t epoch;
    Sequence body;
    // The innermost coroutine, which is the one that waits.
    std::coroutine_handle<> waiter;
    Wait wait;
    int64_t waitFrame = 0;
    double waitEnd = 0;
    bool isStopped = false;
};

namespace {

// Held by pointer, so that a running sequence keeps its address when Start grows the list.
std::vector<std::unique_ptr<RunningSequence>> sequences;

// Those started meanwhile have just run up to their first wait, and are left for the next pass.
template <class Test>
void ResumeAll(Test isDue) {
    for (size_t i = 0, count = sequences.size(); i < count; ++i) sequences[i]->ResumeIf(isDue);
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter) {
    // Set only inside ResumeIf, so a Wait can be awaited only in a sequence begun through Start.
    RunningSequence& sequence = *RunningSequence::current;
    sequence.waiter = waiter;
    sequence.waitFrame = Time::Frame();
    sequence.waitEnd = seconds + (kind == Kind::Seconds ? Time::PreciseNow() : Time::PreciseUnscaledNow());
    sequence.wait = std::move(*this);
}

SequenceHandle::SequenceHandle(RunningSequence* sequence) : sequence_(sequence) {}

bool SequenceHandle::IsRunning() const {
    return sequence_ && !sequence_->IsOver();
}

void SequenceHandle::Stop() const {
    // The coroutine may be the one now executing, so its frame is not destroyed here.
    if (sequence_) sequence_->isStopped = true;
}

SequenceHandle Component::Start(Sequence sequence) {
    if (!object_->IsShown() || isBeingRemoved_) return {};
    RunningSequence& running = *sequences.emplace_back(std::make_unique<RunningSequence>(*this, std::move(sequence)));
    running.ResumeIf([](const RunningSequence&) { return true; });
    return SequenceHandle(&running);
}

void Component::StopSequences() {
    ++sequenceEpoch_;
}

void ResumePhysicsWaits() {
    // Does not look at the frame number, so several physics steps in one frame can each resume the
    // same sequence.
    ResumeAll([](const RunningSequence& sequence) { return sequence.wait.kind == Wait::Kind::PhysicsStep; });
}

void ResumeSequences() {
    ResumeAll([](const RunningSequence& sequence) { return sequence.IsDue(); });
}

void ResumeEndOfFrameWaits() {
    ResumeAll([](const RunningSequence& sequence) { return sequence.wait.kind == Wait::Kind::EndOfFrame; });
    std::erase_if(sequences, [](const auto& sequence) { return sequence->IsOver(); });
}

void ClearSequences() {
    sequences.clear();
}

}  // namespace engine
