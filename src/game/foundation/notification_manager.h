// Schedules reminders when the game is closed, and cancels those that have not been shown when it starts again. One of
// the persistent services.
#pragma once

#include "game/prelude.h"

namespace game {

class NotificationManager : public Component {
public:
    // The texts are "notification_1" and onward.
    static constexpr int kTextCount = 15;
    static inline Handle<NotificationManager> Instance;

    void CreationStep() override;
    void FirstFrameStep() override { RemoveScheduledNotifications(); }
    void QuitStep() override;

    static void RemoveScheduledNotifications();
    // Schedules one reminder, with a random text, on a channel of its own. The time is as WallClock counts.
    static void AndroidNotification(double fireTime, const std::string& identifier);
    static void CreateNotificationChannel(const std::string& identifier);
};

}  // namespace game
