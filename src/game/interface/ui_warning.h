// Flashes the screen's edges once when the warning changes to danger. One for each level scene.
#pragma once

#include "game/prelude.h"

namespace game {

enum class WarningType { none, danger };

class UIWarning : public Component {
public:
    static inline Handle<UIWarning> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;

    void SetWarning(WarningType warningType);
    void Reset();

    WarningType currentWarningType = WarningType::none;
    Handle<Object> danger;
    float blinkDuration = 0.5f;
};

}  // namespace game
