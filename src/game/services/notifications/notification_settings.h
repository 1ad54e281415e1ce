#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/base/enum.h"
#include "game/game.h"

namespace game {

NAMED_ENUM(NotificationType, Retention = 0, OfflineReward = 1);

struct NotificationItemData {
    NotificationType Type = NotificationType::Retention;
    std::string Id;
    /// Both are localization keys.
    std::string Title;
    std::string Description;
    /// For Retention the days from now and the hour, "1_19"; for OfflineReward a number of minutes.
    std::string Value;
    FIELDS(Type, Id, Title, Description, Value)
};

/// The reminders that the game leaves with the device.
struct NotificationSettings {
    static constexpr const char* ChannelId = "default_channel";
    static constexpr const char* ChannelName = "Application Notifications";
    static constexpr const char* ChannelDescription = "All application android notifications";

    int defaultEnabledNotifications = 0;
    std::vector<NotificationItemData> notificationItemDatas;
    int minMinutesBetweenNotifications = 10;
    std::string smallIconName = "app_icon_small";
    std::string largeIconName = "app_icon_large";
    bool showInForeground = true;
    bool autoSendRequest = true;
    FIELDS(defaultEnabledNotifications, notificationItemDatas, minMinutesBetweenNotifications, smallIconName,
           largeIconName, showInForeground, autoSendRequest)
};

}  // namespace game
