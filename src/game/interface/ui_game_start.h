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

    // Lets time run, and starts the game unless it has been started.
    static void OnStartButtonTap();
    static void SettingsButtonTap();

    Handle<Text> levelNoText;

private:
    Handle<Button> startButton_, settingsButton_;
};

}  // namespace game
