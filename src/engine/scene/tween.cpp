/*
 * Plays tweens, which turn elapsed time into calls of an apply function, alone or nested as parts
 * of another tween. Custom puts a state into the shared list, the Tween methods configure it, and
 * UpdateTweens adds the frame's time and calls AdvanceTo, which shows the moment and runs the
 * callbacks. A part is driven by its parent through Show and Scrub and leaves the list at the next
 * update. Killing only marks a state, which the same update then drops.
 */
#include "engine/scene/tween.h"

#include <limits>

#include "engine/core/time.h"
#include "engine/scene/runtime.h"

namespace engine {

struct TweenState final : Entity {
    struct Part {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    bool IsActive() const { return !isOver && target; }
    float TotalSeconds() const { return loops < 0 ? std::numeric_limits<float>::infinity() : duration * float(loops); }
    bool IsBackward(int loopIndex) const { return isYoyo && loopIndex % 2 == 1; }

    // Plays forward to `time` seconds after the delay.
    void AdvanceTo(double time) {
        constexpr double kSlack = 1e-5;
        // A negative time means that the delay is still running.
        if (time < -kSlack || !IsActive()) return;
        if (!hasBegun) {
            hasBegun = true;
            onStart();
            if (!IsActive()) return;
            // Called after the delay and onStart, so `begin` sees the target as it is at that
            // moment. Reset leaves `hasBegun` set, so a restart does not repeat either call.
            if (begin) apply = begin();
        }

        const bool isDone = time + kSlack >= TotalSeconds();
        // With a duration of 2 and 3 loops, time 4.5 gives loop 2, shown at 4.5 - 2 * 2 = 0.5. A
        // finished tween stays on its last loop and shows its end. An endless tween of zero length
        // keeps its loop, which avoids a division by zero.
        const int reached = isDone ? std::max(loops - 1, 0) : duration > 0 ? int(time / duration) : loop;
        // A long frame may pass several loops. Each is played to its end, so the callbacks of its
        // parts are not lost.
        for (; loop < reached && IsActive(); ++loop) {
            Show(duration);
            // Parts must be fresh before they play forward again. After a forward yoyo loop they
            // are left alone, because the way back scrubs them.
            if (!isYoyo || IsBackward(loop)) ResetParts();
        }
        Show(isDone ? duration : float(time - double(loop) * duration));
        if (IsActive()) onUpdate();
        if (isDone && IsActive()) {
            // Set before the callback, so that calling Complete from inside it does not run it a
            // second time.
            isOver = true;
            onComplete();
        }
    }

    // Shows the moment `time` of the current loop.
    void Show(float time) {
        if (IsBackward(loop)) return Scrub(duration - time);
        Apply(time);
        for (size_t i = 0; i < parts.size() && IsActive(); ++i) {
            // Converts to the part's own time: with `at` 1 and a delay of 0.5, moment 2 is 0.5 in
            // the part. A part not yet due gets a negative time and ignores it.
            parts[i].tween->AdvanceTo(time - parts[i].at - parts[i].tween->delay);
        }
    }

    // Goes back to a moment that has been played, without any callback.
    void Scrub(float time) {
        Apply(time);
        // Backwards, so that where parts drive the same value, the earliest one is applied last
        // and decides it.
        for (size_t i = parts.size(); i-- > 0;) {
            TweenState& part = *parts[i].tween;
            part.Scrub(std::clamp(time - parts[i].at - part.delay, 0.f, part.duration));
        }
    }

    void Apply(float time) const {
        if (!apply || !target) return;
        // A tween without length goes straight to its end value. A curve that has points takes the
        // place of the ease.
        const float t = duration > 0 ? time / duration : 1;
        apply(curve.points.empty() ? Evaluate(ease, t) : curve.Evaluate(t));
    }

    void ResetParts() {
        for (size_t i = parts.size(); i-- > 0;) parts[i].tween->Reset();
    }

    void Reset() {
        isOver = false;
        loop = 0;
        // The delay is subtracted from this, so a restarted tween waits through its delay again.
        elapsed = 0;
        ResetParts();
        Apply(0);
    }

    Handle<const Entity> target;
    std::function<tween::Apply()> begin;
    tween::Apply apply;
    std::vector<Part> parts;
    Callback onStart, onUpdate, onComplete;
    Curve curve;
    Ease ease = Ease::OutQuad;
    double elapsed = 0;
    float duration = 0;
    float delay = 0;
    // Where the latest Append or Wait began, which is where Join puts its part.
    float lastAppendedAt = 0;
    int loops = 1;
    int loop = 0;
    bool isYoyo = false;
    bool isUnscaled = false;
    bool isPaused = false;
    bool hasBegun = false;
    bool isOver = false;
    bool isPart = false;
};

namespace {

// Shared, because a part is dropped from this list while its parent still holds it.
std::vector<std::shared_ptr<TweenState>> tweens;

template <class Change>
Tween Configure(TweenState* state, Change change) {
    if (state) change(*state);
    return Tween(state);
}

template <class Action>
void ForTweensOf(const Entity& target, Action action) {
    // The count is fixed first, so tweens created by a callback of the action are not visited.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& state = *tweens[i];
        if (state.target == &target && !state.isOver && !state.isPart) action(Tween(&state));
    }
}

}  // namespace

Tween::Tween(TweenState* state) : state_(state) {}

Tween Tween::SetEase(Ease ease) const {
    return Configure(state_, [&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
    return Configure(state_, [&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return Configure(state_, [&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count) const {
    // A negative count plays without end.
    return Configure(state_, [&](TweenState& state) { state.loops = count == 0 ? 1 : count; });
}

Tween Tween::SetYoyo(int count) const {
    return Configure(state_, [](TweenState& state) { state.isYoyo = true; }).SetLoops(count);
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    return Configure(state_, [&](TweenState& state) { state.isUnscaled = isUnscaled; });
}

Tween Tween::OnComplete(Callback callback) const {
    return Configure(state_, [&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::OnStart(Callback callback) const {
    return Configure(state_, [&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return Configure(state_, [&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::Append(Tween part) const {
    // Appending parts of 1 and 2 seconds puts them at 0 and 1, for a duration of 3. A part joined
    // next starts at 1 as well.
    return Configure(state_, [&](TweenState& state) { Insert(state.lastAppendedAt = state.duration, part); });
}

Tween Tween::Join(Tween part) const {
    return Configure(state_, [&](TweenState& state) { Insert(state.lastAppendedAt, part); });
}

Tween Tween::Insert(float at, Tween part) const {
    return Configure(state_, [&](TweenState& state) {
        // An empty tween, or one that has already left the list, is not found, and nothing is
        // inserted.
        const auto found =
            std::find_if(tweens.rbegin(), tweens.rend(), [&](auto& t) { return t.get() == part.state_; });
        if (found == tweens.rend()) return;
        TweenState& added = **found;
        added.isPart = true;
        // An endless part would give its parent an infinite duration, so it is cut to one loop.
        added.loops = std::max(added.loops, 1);
        state.parts.push_back({at, *found});
        // Measured once: at 1 with a delay of 0.5 and two loops of 2 seconds, the part ends at
        // 5.5. Set a part's delay and loops before inserting it, as later changes do not lengthen
        // the parent.
        state.duration = std::max(state.duration, at + added.delay + added.TotalSeconds());
    });
}

Tween Tween::Wait(float seconds) const {
    return Configure(state_, [&](TweenState& state) {
        // A Join after this starts with the gap, not after it.
        state.lastAppendedAt = state.duration;
        state.duration += seconds;
    });
}

Tween Tween::Call(std::function<void()> function) const {
    // The target is dereferenced below, so it must still exist.
    if (!IsActive()) return *this;
    return Append(tween::Delay(*state_->target, 0).OnComplete(state_->target.Get(), std::move(function)));
}

bool Tween::IsActive() const {
    return state_ && state_->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !state_->isPaused;
}

void Tween::Pause() const {
    if (state_) state_->isPaused = true;
}

void Tween::Play() const {
    if (state_) state_->isPaused = false;
}

void Tween::Rewind() const {
    if (!IsActive()) return;
    state_->Reset();
    Pause();
}

void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::Complete() const {
    // Goes to the end at once, whatever delay is left, and runs the callbacks on the way. An
    // endless tween has no end to show and is just killed.
    if (IsActive() && state_->loops > 0) state_->AdvanceTo(state_->TotalSeconds());
    Kill();
}

void Tween::Kill() const {
    if (state_) state_->isOver = true;
}

Tween tween::Custom(const Entity& target, float duration, std::function<Apply()> begin) {
    TweenState& state = *tweens.emplace_back(std::make_shared<TweenState>());
    state.target = &target;
    state.duration = std::max(duration, 0.f);
    state.begin = std::move(begin);
    return Tween(&state);
}

void tween::Kill(const Entity& target) {
    ForTweensOf(target, [](Tween tween) { tween.Kill(); });
}

void tween::Complete(const Entity& target) {
    ForTweensOf(target, [](Tween tween) { tween.Complete(); });
}

bool tween::IsTweening(const Entity& target) {
    bool found = false;
    ForTweensOf(target, [&](Tween) { found = true; });
    return found;
}

void UpdateTweens() {
    // Tweens created by callbacks during this pass get their first time in the next one.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& state = *tweens[i];
        const float step = state.isUnscaled ? Time::UnscaledDelta() : Time::Delta();
        // Without time passing, as in a paused game, the tween is left untouched and onUpdate does
        // not run.
        if (state.isPart || state.isPaused || step == 0) continue;
        // Read before the callbacks, which may remove the target and empty the handle.
        const Entity* target = state.target;
        state.elapsed += step;
        try {
            state.AdvanceTo(state.elapsed - state.delay);
        } catch (const std::exception& failure) {
            state.isOver = true;
            ReportFailure(target, failure);
        }
    }
    std::erase_if(tweens, [](const auto& state) { return state->isPart || !state->IsActive(); });
}

void ClearTweens() {
    tweens.clear();
}

}  // namespace engine
