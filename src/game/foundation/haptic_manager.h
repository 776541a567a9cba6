// Short haptic pulses for hits, pickups and taps, while the vibration setting is on. Each playing scene has one, which
// keeps the rate limit.
#pragma once

#include "engine/platform/platform.h"
#include "game/prelude.h"

namespace game {

class HapticManager : public Component {
public:
    static constexpr float kUsualInterval = 0.35f;
    static inline Handle<HapticManager> Instance;

    void CreationStep() override;

    static void GenerateHaptic(HapticType type);
    // Holds back every further call of this kind for `interval` seconds of game time. Silent in a scene without a
    // manager.
    static void GenerateHapticWithInterval(HapticType type, float interval = kUsualInterval);
    static void NecessaryAndroidCall();

private:
    float nextTimeToHaptic_ = 0;
};

}  // namespace game
