/*
 * Records births and leaves the particles themselves to `Emitter::ParticleAt`. Each frame
 * `UpdateAll` has every live system drop the births that have outlived their emitter's longest
 * life, then add those that fall within the frame. Play, stop and clear reach the systems of all
 * children, while each keeps its own clock and births.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/time.h"
#include "engine/particles/emitter.h"
#include "engine/scene/scene.h"

namespace engine {

REGISTER_COMPONENT(ParticleSystem);

namespace {

// Shared by all systems, so that each birth gets its own random throw.
uint32_t nextSerial = 0;

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    BIND_FIELDS(fields, emitters, duration, loop, playOnShow, removeWhenFinished, color);
    if (duration <= 0) fields.Fail("the duration must be above 0");
}

void ParticleSystem::EnableStep() {
    Listed::EnableStep();
    if (playOnShow) BeginRound();
}

void ParticleSystem::DisableStep() {
    Listed::DisableStep();
    births_.clear();
    isEmitting_ = hasPlayed_ = false;
}

void ParticleSystem::BeginRound() {
    // A looping system that is already emitting carries on undisturbed; one that doesn't loop
    // starts its round over.
    if (isEmitting_ && loop) return;
    isEmitting_ = hasPlayed_ = true;
    roundTime_ = 0;
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->BeginRound();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->isEmitting_ = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->births_.clear();
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(), [](const ParticleSystem* system) {
        return system->IsLive() && (system->isEmitting_ || !system->births_.empty());
    });
}

void ParticleSystem::Release(Object& effect) {
    effect.Detach();
    effect.SetActive(true);
    for (ParticleSystem* system : effect.GetComponentsInChildren<ParticleSystem>()) system->loop = false;
    ParticleSystem* root = effect.GetComponent<ParticleSystem>();
    if (!root) root = &effect.AddComponent<ParticleSystem>();
    // Marked as played even if the root never emits, since `Update` removes nothing that hasn't
    // played.
    root->removeWhenFinished = root->hasPlayed_ = true;
}

void ParticleSystem::UpdateAll() {
    // A frame without time must not reach `Emit`, which divides by the frame's length.
    if (Time::Delta() <= 0) return;
    for (ParticleSystem* system : Live()) system->Update();
}

void ParticleSystem::Update() {
    now_ += Time::Delta();
    std::erase_if(births_, [this](const Birth& birth) { return now_ - birth.time >= birth.emitter->life.most; });
    if (isEmitting_) {
        // A new round starts from the current place; otherwise its first births would be strung
        // out from an old one.
        if (roundTime_ == 0) lastPosition_ = Position();
        const double from = roundTime_;
        roundTime_ += Time::Delta();
        for (const Emitter* emitter : emitters) {
            if (emitter) Emit(*emitter, from, roundTime_);
        }
        lastPosition_ = Position();
        isEmitting_ = loop || roundTime_ < duration;
    } else if (removeWhenFinished && hasPlayed_ && births_.empty() && !GetObject().Parent() && !IsPlaying()) {
        Destroy(GetObject());
    }
}

void ParticleSystem::Emit(const Emitter& emitter, double from, double to) {
    // A birth for each moment of `delay + n * interval` in this frame, where the object then was.
    const auto atEvery = [&](double interval, int count) {
        // The frame takes in `from` but not `to`, so neighbouring frames never share a birth. With
        // delay 0.5, interval 0.25 and a frame from 0.9 to 1.1, n starts at 2: one birth at 1.0,
        // dated 0.1 before now.
        for (double n = std::max(std::ceil((from - emitter.delay) / interval), 0.0);; ++n) {
            const double moment = emitter.delay + n * interval;
            if (moment >= to || (!loop && moment >= duration)) return;
            Pose pose = GetObject().WorldPose();
            pose.position = Lerp(lastPosition_, pose.position, float((moment - from) / (to - from)));
            births_.push_back({&emitter, now_ - (to - moment), count, ++nextSerial, pose});
        }
    };
    // `roundTime_` runs on through loops, so a burst with delay 0.5 and duration 2 comes at 0.5,
    // 2.5 and 4.5; without looping, just the first.
    if (emitter.burst > 0) atEvery(duration, emitter.burst);
    if (emitter.rate > 0) atEvery(1 / emitter.rate, 1);
}

}  // namespace engine
