// The page that covers a level's first frame. The game stands still under it.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

// The name of the level that is being played.
std::string LevelTitle();

class UIGameStart : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    // Starts the game unless it has been started, which lets go of the page's pause.
    static void OnStartButtonTap();
    static void SettingsButtonTap();

    Handle<Text> levelNoText;

private:
    Handle<Button> startButton_, settingsButton_;
    Pause pause_;
};

}  // namespace game
