// An effect made of particles. It only notes when and where particles are born; where one is now is worked out when it
// is drawn, so an effect that nobody sees costs next to nothing. It runs in game time and never touches `Random`.
//
//     "ParticleSystem": {"emitters": ["Particles#sparks", {...}], "duration": 0.5, "removeWhenFinished": true}
#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/render/live_list.h"

namespace engine {

struct Emitter;

class ParticleSystem : public Listed<ParticleSystem> {
public:
    // Particles of one emitter that were born together.
    struct Birth {
        const Emitter* emitter;
        double time;
        int count;
        uint32_t serial;
        Pose pose;
    };

    void Describe(Fields& fields) override;
    void EnableStep() override;
    void DisableStep() override;

    // These four also apply to the systems on shown objects below this one.
    // Starts a round; particles in the air stay, and a loop that is running just goes on.
    void Play();
    // Ends emission; particles in the air live out their lives.
    void Stop();
    void Clear();
    // Emitting, or with particles in the air.
    bool IsPlaying() const;

    // Leaves an effect behind: detaches and shows the object, ends its loops and removes it once it has finished.
    static void Release(Object& effect);

    const std::vector<Birth>& Births() const { return births_; }
    // The system's own clock, which births are dated by.
    double Now() const { return now_; }

    // The frame's stage.
    static void UpdateAll();

    std::vector<Asset<Emitter>> emitters;
    // Seconds of one round of emission.
    float duration = 1;
    bool loop = false;
    bool playOnShow = true;
    // Removes the object once the effect has finished, unless it has a parent, which may want to play it again.
    bool removeWhenFinished = false;
    // Multiplies every particle.
    Color color;

private:
    void Update();
    void BeginRound();
    void Emit(const Emitter& emitter, double from, double to);

    std::vector<Birth> births_;
    Vec3 lastPosition_;
    double now_ = 0;
    // Runs on through all rounds of a loop.
    double roundTime_ = 0;
    bool isEmitting_ = false;
    bool hasPlayed_ = false;
};

}  // namespace engine
