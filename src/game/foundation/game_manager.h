// Lives for the whole run and keeps the screen awake. The 60 frames a second are the engine's own fixed rate.
#pragma once

#include "game/prelude.h"

namespace game {

class GameManager : public Component {
public:
    static inline Handle<GameManager> Instance;

    void CreationStep() override;
};

}  // namespace game
