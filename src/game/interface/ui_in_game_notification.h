// The toast of a playing scene: one line that fades in, stays a moment and fades out. The latest notice wins.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

class UIInGameNotification : public Component {
public:
    static inline Handle<UIInGameNotification> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;

    void SetNotification(std::string_view localizationKey);
    void ResetNotification();

    Handle<Text> txt_notificationText;
    Handle<Image> notificationPanel;

private:
    void Show(bool isShown);
};

}  // namespace game
