/*
 * Sends pulses to the platform's haptics, either directly or through a time limit held by the
 * scene's instance.
 */
#include "game/foundation/haptic_manager.h"

#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/singleton.h"

namespace game {

REGISTER_COMPONENT(HapticManager);

void HapticManager::CreationStep() {
    ClaimInstance(Instance, this);
}

void HapticManager::GenerateHaptic(HapticType type) {
    if (DataManager::Vibration()) Platform::GetHaptics().Play(type);
}

void HapticManager::GenerateHapticWithInterval(HapticType type, float interval) {
    // One limit serves all types. It moves only when a pulse is let through: with 0.35, one at 2
    // seconds mutes calls until 2.35.
    if (!Instance || Time::Now() < Instance->nextTimeToHaptic_ || !DataManager::Vibration()) return;
    Instance->nextTimeToHaptic_ = Time::Now() + interval;
    Platform::GetHaptics().Play(type);
}

void HapticManager::NecessaryAndroidCall() {
    Platform::GetHaptics().Vibrate();
}

}  // namespace game
