/*
 * Calls `Initialize` on the bound settings page once, in the first frame step, and does nothing
 * afterwards.
 */
#include "game/meta/panels/ui_meta_setting_self_start.h"

#include "game/interface/settings_ui.h"

namespace game {

REGISTER_COMPONENT(UIMetaSettingSelfStart);

void UIMetaSettingSelfStart::Describe(Fields& fields) {
    BIND_FIELDS(fields, settingsUI);
}

void UIMetaSettingSelfStart::FirstFrameStep() {
    settingsUI->Initialize();
}

}  // namespace game
