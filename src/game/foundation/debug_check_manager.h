// A log on the screen, for debugging on a device: copy the template "Services/DebugLog" and feed it.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

class DebugCheckManager : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, DebugText, clearBtn_); }
    void CreationStep() override;

    void HandleException(const std::string& logString) { DebugText->text += "\n" + logString; }
    void ClearButtonClick() { DebugText->text.clear(); }

private:
    Handle<Text> DebugText;
    Handle<Button> clearBtn_;
};

}  // namespace game
