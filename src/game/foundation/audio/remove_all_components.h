// Silences models that are only for show: once `IsWork` is set, it removes the first SoundHolder of each.
#pragma once

#include "game/prelude.h"

namespace game {

class RemoveAllComponents : public Component {
public:
    void Describe(Fields& fields) override;
    void FrameStep() override;

    std::vector<Handle<Object>> Bosses;
    bool IsWork = false;
};

}  // namespace game
