// The toast of a playing scene: one line with the picture of its kind, which fade in, stay a moment and fade out. The
// latest notice wins.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

struct NoticeKinds;

class UIInGameNotification : public Component {
public:
    static inline Handle<UIInGameNotification> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;

    void SetNotification(std::string_view localizationKey);
    void ResetNotification();

    Handle<Text> txt_notificationText;
    Handle<Image> notificationPanel;
    Handle<Image> img_notificationIcon;
    Asset<NoticeKinds> noticeKinds;

private:
    void Show(bool isShown);
};

}  // namespace game
