// The lines that a villager may say.
#pragma once

#include "game/foundation/text/localization.h"

namespace game {

struct VillagerNarrative {
    void Describe(Fields& fields) { BIND_FIELDS(fields, narratives); }

    std::vector<TextKey> narratives;
};

}  // namespace game
