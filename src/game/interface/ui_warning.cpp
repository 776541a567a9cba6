/*
 * Shows the danger object for blinkDuration when the warning type changes to danger.
 */
#include "game/interface/ui_warning.h"

#include "game/foundation/utilities/singleton.h"

namespace game {

void UIWarning::Describe(Fields& fields) {
    BIND_FIELDS(fields, danger, blinkDuration);
}

void UIWarning::CreationStep() {
    if (ClaimInstance(instance, this, Duplicate::RemoveComponent)) Reset();
}

void UIWarning::SetWarning(WarningType warningType) {
    // A repeated danger doesn't flash again until another type has been set in between.
    if (warningType == currentWarningType) return;
    Reset();
    currentWarningType = warningType;
    if (warningType != WarningType::danger) return;
    danger->SetActive(true);
    After(blinkDuration, [this] { danger->SetActive(false); });
}

void UIWarning::Reset() {
    // Drops the pending hide of an earlier flash, which would otherwise cut a new one short.
    StopSequences();
    danger->SetActive(false);
}

REGISTER_COMPONENT(UIWarning);

}  // namespace game
