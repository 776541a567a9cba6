// The loading screen: leads a new player to the scripted first level, and everybody else to the map.
#pragma once

#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game {

class LoadingManager : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, fillBar); }
    void FirstFrameStep() override;

private:
    Sequence LoadNextScene();

    Handle<Image> fillBar;
};

}  // namespace game
