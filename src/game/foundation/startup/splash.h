// The first scene's title, which gives way to the privacy prompt after a second.
#pragma once

#include "game/prelude.h"

namespace game {

class Splash : public Component {
public:
    void FirstFrameStep() override;
};

}  // namespace game
