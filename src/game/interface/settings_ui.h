// The settings page of a level, of the arena and of the map: sound, vibration, the privacy text and the way back to
// the map. Each switch is two buttons, of which the one for the present state is shown.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

class OVManager;

class SettingsUI : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    // Shows the saved settings.
    void Initialize();
    void SoundButton(bool state);
    void HapticButton(bool state);
    // Hides the page and lets go of its pause: a game that has started runs on, unless something else holds it.
    void CloseSettingsButton();
    // Does nothing before the scripted first level is done.
    void GoMeta();

    Handle<Button> soundButtonOn, soundButtonOff, hapticButtonOn, hapticButtonOff;
    // A scene that has no use for one of these three leaves it out.
    Handle<Button> privacyButton, closeButton, mapButton;
    Handle<OVManager> oVManager;
    // Held from the moment the level opens the page.
    Pause pause;
};

}  // namespace game
