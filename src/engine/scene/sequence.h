// Timed sequences: coroutines that a component owns. One runs at once up to its first wait, and ends for good when it
// is stopped or when its component's object is hidden or removed.
//
//     Sequence Door::OpenLater(float delay) {
//         co_await Seconds(delay);
//         co_await Creak();  // another sequence, run to its end
//         Open();
//     }
//     opening_ = Start(OpenLater(2));
//
// Parameters and locals that live across a wait must be values or handles. A lambda with captures must never be a
// sequence, and one that runs on another component must not use `this`.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/handle.h"

namespace engine {

class Component;
struct RunningSequence;

struct Wait {
    enum class Kind { Seconds, RealSeconds, NextFrame, EndOfFrame, PhysicsStep, Condition };

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;
};

// Game time, which stands still while the game is paused. Lasts at least until the next frame.
[[nodiscard]] inline Wait Seconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}
[[nodiscard]] inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
[[nodiscard]] inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
[[nodiscard]] inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
[[nodiscard]] inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
// Asked at once and then every frame.
[[nodiscard]] inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

// A sequence that has not begun: give it to `Component::Start`, or `co_await` it from another.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Sequence() {
        if (coroutine_) coroutine_.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        coroutine_.promise().caller = caller;
        return coroutine_;
    }
    void await_resume() const {
        if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
    }

private:
    friend struct RunningSequence;
    explicit Sequence(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

// Refers to a started sequence. Safe to use when empty or when the sequence is over.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(RunningSequence* sequence);

    bool IsRunning() const;
    // From inside the sequence itself, it runs on to its next wait and ends there.
    void Stop() const;

private:
    Handle<RunningSequence> sequence_;
};

}  // namespace engine
