#pragma once

#include <functional>
#include <string>

#include "engine/base/time.h"
#include "game/services/notifications/notification_settings.h"

// The game's reminders in the terms of the device.
namespace game::PlatformNotificationManager {

void Initialize(const NotificationSettings& settings, const std::function<void()>& onInitialized = {});
void RegisterNotificationChannel(const NotificationSettings& settings);
void ClearAllNotifications();
/// Gives the device's id for it.
std::string ScheduleLocalNotification(const std::string& id, const std::string& title, const std::string& text,
                                      DateTime fireDate, const std::string& intentData,
                                      const NotificationSettings& settings);
/// The intent data of the notification that opened the app.
std::string GetLastNotificationIntent();

}  // namespace game::PlatformNotificationManager
