#pragma once

#include <string>

#include "engine/base/time_text.h"
#include "game/services/notifications/notification_settings.h"

namespace game {

struct NotificationData {
    std::string notificationId;
    std::string notificationTitle;
    std::string notificationText;
    /// On the local clock.
    DateTime fireDate = MinDateTime;
    int notificationShowCount = 0;
    std::string intentData;
};

/// One reminder. Its title and description are localization keys.
class INotification {
public:
    virtual ~INotification() = default;

    virtual const std::string& NotificationId() const = 0;
    virtual const std::string& Title() const = 0;
    virtual const std::string& Description() const = 0;
    virtual bool IsNeedRegistered() const = 0;
    virtual int ShowCount() const = 0;
    /// With the time that it proposes as of now, and as yet without texts.
    virtual NotificationData GetNotificationData() const = 0;
};

/// A reminder that is made from an authored item.
class BaseNotification : public INotification {
public:
    const std::string& NotificationId() const final { return item.Id; }
    const std::string& Title() const final { return item.Title; }
    const std::string& Description() const final { return item.Description; }
    bool IsNeedRegistered() const override { return false; }
    int ShowCount() const override { return 1; }
    NotificationData GetNotificationData() const override;

protected:
    explicit BaseNotification(NotificationItemData item) : item(std::move(item)) {}

private:
    NotificationItemData item;
};

/// Calls the player back at a fixed hour, some days after they left.
class RetentionNotification final : public BaseNotification {
public:
    explicit RetentionNotification(const NotificationItemData& item);

    bool IsNeedRegistered() const override { return true; }
    NotificationData GetNotificationData() const override;

private:
    int dayNumber = 0;
    /// The hour of that day.
    int dayPeriod = 0;
};

/// Says that the offline reward has stopped growing.
class OfflineRewardNotification final : public BaseNotification {
public:
    explicit OfflineRewardNotification(const NotificationItemData& item);

    bool IsNeedRegistered() const override { return true; }
    NotificationData GetNotificationData() const override;

private:
    int MinutesToFull() const;

    /// The minutes to assume while the player's progress is not loaded yet.
    int offlineRewardMaxTime;
};

}  // namespace game
