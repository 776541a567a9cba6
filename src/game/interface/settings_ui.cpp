/*
 * Wires the paired sound and vibration buttons so that a tap on the shown one saves the opposite
 * state and swaps the pair. Initialize runs the same two functions with the saved values, so
 * putting the page up also writes those values back and asks for the selection haptic. Both ways
 * out, closing and going to the map, let go of the pause.
 */
#include "game/interface/settings_ui.h"

#include "game/combat/enemies/enemy_holder.h"
#include "game/foundation/audio/audio_source_pooling.h"
#include "game/foundation/haptic_manager.h"
#include "game/foundation/object_pooling_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/services/ov_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

void SettingsUI::Describe(Fields& fields) {
    BIND_FIELDS(fields, soundButtonOn, soundButtonOff, hapticButtonOn, hapticButtonOff, privacyButton, closeButton,
                mapButton, oVManager);
}

void SettingsUI::CreationStep() {
    soundButtonOn->OnClick.Subscribe(this, [this] { SoundButton(false); });
    soundButtonOff->OnClick.Subscribe(this, [this] { SoundButton(true); });
    hapticButtonOn->OnClick.Subscribe(this, [this] { HapticButton(false); });
    hapticButtonOff->OnClick.Subscribe(this, [this] { HapticButton(true); });
    if (privacyButton) privacyButton->OnClick.Subscribe(this, [this] { oVManager->PopPrivacyObj(); });
    if (closeButton) closeButton->OnClick.Subscribe(this, &SettingsUI::CloseSettingsButton);
    if (mapButton) mapButton->OnClick.Subscribe(this, &SettingsUI::GoMeta);
}

void SettingsUI::Initialize() {
    SoundButton(DataManager::IsSoundActive());
    HapticButton(DataManager::Vibration());
    // Read once here, so the button keeps this state until Initialize runs again.
    if (mapButton) mapButton->interactable = TutorialManager::KillEnemy();
}

void SettingsUI::SoundButton(bool state) {
    soundButtonOn->GetObject().SetActive(state);
    soundButtonOff->GetObject().SetActive(!state);
    // Switching off also cuts what is already playing. A scene may lack the pools or their audio
    // part, so both are tested.
    if (const ObjectPoolingManager* pools = ObjectPoolingManager::Instance;
        !state && pools && pools->audioSourcePooling) {
        pools->audioSourcePooling->StopAllSounds();
    }
    // Stored before the crowd starts again, so whatever reads the setting from there on finds the
    // new state.
    DataManager::SetIsSoundActive(state);
    if (state && EnemyHolderBase::instance) EnemyHolderBase::instance->StartCrowdSound();
    HapticManager::GenerateHaptic(HapticType::Selection);
}

void SettingsUI::HapticButton(bool state) {
    hapticButtonOn->GetObject().SetActive(state);
    hapticButtonOff->GetObject().SetActive(!state);
    DataManager::SetVibration(state);
    // Comes after the save, so the haptic is asked for under the new setting.
    HapticManager::GenerateHaptic(HapticType::Selection);
}

void SettingsUI::CloseSettingsButton() {
    // Before the game has started, the start page holds it still.
    pause.Release();
    HapticManager::GenerateHaptic(HapticType::Selection);
    GetObject().SetActive(false);
}

void SettingsUI::GoMeta() {
    // Repeats the test behind the button's interactable state, so that a call from elsewhere is
    // refused too.
    if (!TutorialManager::KillEnemy()) return;
    // CloseSettingsButton does not run on this path, so the pause has to be released here.
    pause.Release();
    LoadScene("MetaScene");
}

REGISTER_COMPONENT(SettingsUI);

}  // namespace game
