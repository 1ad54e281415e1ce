#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/scene/behaviour.h"
#include "game/services/notifications/notifications.h"

namespace game {

class PlayerSettingsService;

/// Leaves reminders with the device whenever the app goes to the background, apart from one another and never at
/// night, and takes them back when it returns.
class NotificationService final : public Behaviour {
public:
    /// Turns notifications on, whatever the settings say.
    void Init(PlayerSettingsService& settingsService);

    bool AreNotificationsEnabled() const { return areNotificationsEnabled; }
    /// A change saves the settings.
    void SetNotificationsEnabled(bool areEnabled);
    void SendAuthorizationRequest() { SetNotificationsEnabled(true); }
    static bool IsNeedShowNotificationPopup() { return false; }

    void ClearAllNotifications();

    FIELDS(notificationSettings)

private:
    static constexpr std::chrono::hours MaxNotificationHour{22};
    static constexpr std::chrono::hours MinNotificationHour{10};
    static constexpr std::chrono::hours HoursInDay{24};

    void OnPause(bool isPaused) override;

    void Register(const INotification& notification);
    DateTime KeepApart(DateTime proposed) const;
    static DateTime MoveIntoDaytime(DateTime date);
    void Schedule(const NotificationData& data) const;

    Asset<NotificationSettings> notificationSettings;
    Ref<PlayerSettingsService> playerSettingsService;
    std::vector<std::unique_ptr<INotification>> notifications;
    std::set<std::string> registeredNotificationsIdentifiers;
    std::vector<NotificationData> registeredNotifications;
    std::vector<DateTime> notificationDateTimes;
    bool isInitialized = false;
    bool areNotificationsEnabled = false;
};

}  // namespace game
