/*
 * Quitting queues one reminder for each delay in the table, and the first frame of the next run
 * cancels what is left, so reminders from several sessions do not pile up.
 */
#include "game/foundation/notification_manager.h"

#include "engine/platform/platform.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/utilities/singleton.h"

namespace game {
namespace {

// Hours after quitting. Each entry also names its own channel, as in "CalendarNotification6".
constexpr int kReminderHours[] = {6, 12, 24, 48};
constexpr double kSecondsPerHour = 3600;
constexpr int kHighImportance = 4;

}  // namespace

REGISTER_COMPONENT(NotificationManager);

void NotificationManager::CreationStep() {
    ClaimPersistentInstance(Instance, this);
}

void NotificationManager::QuitStep() {
    for (const int hours : kReminderHours) {
        // For 6 hours the reminder falls 21600 seconds from now.
        AndroidNotification(WallClock::Now() + hours * kSecondsPerHour, Concat("CalendarNotification", hours));
    }
}

void NotificationManager::RemoveScheduledNotifications() {
    Platform::GetNotifications().CancelAll();
}

void NotificationManager::AndroidNotification(double fireTime, const std::string& identifier) {
    // The channel comes first: Android 8 and later do not show a notification whose channel is not
    // registered.
    CreateNotificationChannel(identifier);
    Platform::GetNotifications().Schedule({
        .channel = identifier,
        .title = "Brandelor",
        .text = Localize(Concat("notification_", Random.Range(1, kTextCount + 1))),
        .smallIcon = "icon_0",
        .largeIcon = "icon_1",
        .fireTime = fireTime,
    });
}

void NotificationManager::CreateNotificationChannel(const std::string& identifier) {
    Platform::GetNotifications().RegisterChannel(
        {identifier, "Default Channel", "Generic notifications", kHighImportance});
}

}  // namespace game
