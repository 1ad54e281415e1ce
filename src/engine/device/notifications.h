#pragma once

#include <string>

#include "engine/base/enum.h"
#include "engine/base/time.h"

namespace engine {

NAMED_ENUM(NotificationImportance, Low, Default, High);

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
};

struct LocalNotification {
    std::string Title;
    std::string Text;
    /// On the local clock.
    DateTime FireTime;
    std::string SmallIcon;
    std::string LargeIcon;
    std::string IntentData;
};

/// Reminders that the device shows while the app is not running.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Schedules a notification and gives the device's number for it.
    virtual int Send(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
    /// The intent data of the notification that opened the app; empty when none did.
    virtual std::string LastIntentData() const = 0;
};

}  // namespace engine
