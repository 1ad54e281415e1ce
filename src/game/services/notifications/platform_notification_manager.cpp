/*
 * Passes the game's reminders on to the device's notification service. The channel is registered
 * first, under the same id that each later send names.
 */
#include "game/services/notifications/platform_notification_manager.h"

#include "engine/device/device.h"
#include "engine/device/notifications.h"

namespace game::PlatformNotificationManager {

void Initialize(const NotificationSettings& settings, const std::function<void()>& onInitialized) {
    // The channel is registered before the callback runs, so the callback may schedule at once. It
    // runs inside this call, and an empty one is skipped.
    RegisterNotificationChannel(settings);
    if (onInitialized) onInitialized();
}

// The settings argument is not read: the channel's texts are constants of the type, the same for
// every settings asset.
void RegisterNotificationChannel(const NotificationSettings&) {
    Device::Notifications().RegisterChannel({.Id = NotificationSettings::ChannelId,
                                             .Name = NotificationSettings::ChannelName,
                                             .Description = NotificationSettings::ChannelDescription});
}

void ClearAllNotifications() {
    Device::Notifications().CancelAll();
}

// The caller's id does not reach the device. The number that the device assigns comes back as
// text, so it will not match the authored id.
std::string ScheduleLocalNotification(const std::string& /*id*/, const std::string& title, const std::string& text,
                                      DateTime fireDate, const std::string& intentData,
                                      const NotificationSettings& settings) {
    const LocalNotification notification{.Title = title,
                                         .Text = text,
                                         .FireTime = fireDate,
                                         .SmallIcon = settings.smallIconName,
                                         .LargeIcon = settings.largeIconName,
                                         .IntentData = intentData};
    return std::to_string(Device::Notifications().Send(notification, NotificationSettings::ChannelId));
}

std::string GetLastNotificationIntent() {
    return Device::Notifications().LastIntentData();
}

}  // namespace game::PlatformNotificationManager
