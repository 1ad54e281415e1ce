/*
 * Schedules local notifications when the game is paused and withdraws them when it resumes. Init
 * builds one notification object per configured item; OnPause then asks each whether it is needed,
 * settles its date and texts, and hands the results to the platform. The dates taken so far are
 * shared between registrations, so the order of the items affects who has to move.
 */
#include "game/services/notifications/notification_service.h"

#include "engine/assets/localization.h"
#include "engine/base/log.h"
#include "engine/device/application.h"
#include "engine/scene/component_type.h"
#include "game/save/player_settings_service.h"
#include "game/services/notifications/platform_notification_manager.h"

namespace game {
namespace {

namespace chrono = std::chrono;

// Any type other than Retention becomes an offline reward.
std::unique_ptr<INotification> MakeNotification(const NotificationItemData& item) {
    if (item.Type == NotificationType::Retention) return std::make_unique<RetentionNotification>(item);
    return std::make_unique<OfflineRewardNotification>(item);
}

chrono::sys_days DayOf(DateTime date) {
    return chrono::floor<chrono::days>(date);
}

}  // namespace

REGISTER_COMPONENT(NotificationService);

void NotificationService::Init(PlayerSettingsService& settingsService) {
    // Has to be set before the next call, which may save through it.
    playerSettingsService = settingsService;
    SetNotificationsEnabled(true);
    PlatformNotificationManager::Initialize(notificationSettings ? *notificationSettings : NotificationSettings());
    ClearAllNotifications();
    // Without settings isInitialized stays false, so OnPause clears but never reaches the code
    // that dereferences them.
    if (!notificationSettings) return Log::Error("NotificationService: notificationsData is null");

    for (const NotificationItemData& item : notificationSettings->notificationItemDatas) {
        notifications.push_back(MakeNotification(item));
    }
    isInitialized = true;
}

void NotificationService::SetNotificationsEnabled(bool areEnabled) {
    if (std::exchange(areNotificationsEnabled, areEnabled) == areEnabled) return;
    playerSettingsService->SettingsData.IsNotificationsEnable = areEnabled;
    playerSettingsService->SaveSettings();
}

// Forgets what was registered and scheduled, but keeps the notification objects, which the next
// pause registers afresh.
void NotificationService::ClearAllNotifications() {
    registeredNotificationsIdentifiers.clear();
    registeredNotifications.clear();
    notificationDateTimes.clear();
    PlatformNotificationManager::ClearAllNotifications();
}

void NotificationService::OnPause(bool isPaused) {
    // Runs on pause and resume alike: on resume it withdraws what is pending, and on pause it
    // gives registration an empty start.
    ClearAllNotifications();
    if (!isPaused || !isInitialized || !areNotificationsEnabled) return;

    for (const auto& notification : notifications) Register(*notification);
    for (const NotificationData& data : registeredNotifications) Schedule(data);
}

void NotificationService::Register(const INotification& notification) {
    if (!notification.IsNeedRegistered()) return;
    // Of several notifications with the same id, only the first to get here is registered.
    if (!registeredNotificationsIdentifiers.insert(notification.NotificationId()).second) return;

    NotificationData data = notification.GetNotificationData();
    data.fireDate = MoveIntoDaytime(KeepApart(data.fireDate));
    data.notificationTitle = Localization::Localize(notification.Title());
    data.notificationText = Localization::Localize(notification.Description());
    // The final date is recorded, not the proposed one, so later notifications are compared with
    // the time that will really be used.
    notificationDateTimes.push_back(data.fireDate);
    registeredNotifications.push_back(std::move(data));
}

// The first date that is too near decides. A date that was just after it goes before it, and the other way round.
DateTime NotificationService::KeepApart(DateTime proposed) const {
    const chrono::minutes spacing(notificationSettings->minMinutesBetweenNotifications);
    for (const DateTime taken : notificationDateTimes) {
        // Only dates on the same day are compared, so 23:50 and 00:10 don't affect each other. A
        // gap of exactly the spacing is enough.
        if (DayOf(taken) != DayOf(proposed) || chrono::abs(taken - proposed) >= spacing) continue;
        // With a spacing of 30 minutes and 12:00 taken, 11:50 becomes 12:30 and 12:10 becomes
        // 11:30. An equal time goes after.
        return taken >= proposed ? taken + spacing : taken - spacing;
    }
    return proposed;
}

DateTime NotificationService::MoveIntoDaytime(DateTime date) {
    // Only whole hours are shifted, so the minutes survive. If the limits were 9 and 21, 06:40
    // would become 09:40, and 22:15 would become 09:15 on the next day. The upper limit itself
    // already counts as too late.
    const auto hour = chrono::floor<chrono::hours>(date - DayOf(date));
    if (hour < MinNotificationHour) return date + (MinNotificationHour - hour);
    if (hour >= MaxNotificationHour) return date + (HoursInDay + MinNotificationHour - hour);
    return date;
}

void NotificationService::Schedule(const NotificationData& data) const {
    // Only an empty title is replaced, by the product's name; an empty text is passed on as it is.
    const std::string& title = data.notificationTitle.empty() ? Application::ProductName() : data.notificationTitle;
    PlatformNotificationManager::ScheduleLocalNotification(data.notificationId, title, data.notificationText,
                                                           data.fireDate, data.intentData, *notificationSettings);
}

}  // namespace game
