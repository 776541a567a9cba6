// Gives the Text on its object a fixed text from the table: `"LocalizedText": {"key": "map_select"}`.
#pragma once

#include "game/foundation/text/localization.h"

namespace game {

class LocalizedText : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    TextKey key;
};

}  // namespace game
