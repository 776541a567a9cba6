// Makes the map's settings page show the saved settings, since no screen manager opens it there.
#pragma once

#include "game/prelude.h"

namespace game {

class SettingsUI;

class UIMetaSettingSelfStart : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    Handle<SettingsUI> settingsUI;
};

}  // namespace game
