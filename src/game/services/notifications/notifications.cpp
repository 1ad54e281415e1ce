/*
 * Turns an authored item's text value into a proposed local fire time. Both reminder kinds parse
 * the value on construction, then add their time to the data that the base class fills with the id
 * and show count.
 */
#include "game/services/notifications/notifications.h"

#include <charconv>

#include "game/data/config/economics_data.h"
#include "game/data/game_data_provider.h"
#include "game/data/service.h"
#include "game/data/static_data.h"

namespace game {
namespace {

// The whole text must be a number: "19" gives 19, while "19h", an empty text or a number too large
// for int gives 0.
int NumberOrZero(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

NotificationData BaseNotification::GetNotificationData() const {
    return {.notificationId = item.Id, .notificationShowCount = ShowCount(), .intentData = item.Id};
}

RetentionNotification::RetentionNotification(const NotificationItemData& item) : BaseNotification(item) {
    const std::string_view value = item.Value;
    const size_t separator = value.find('_');
    dayNumber = NumberOrZero(value.substr(0, separator));
    // "1_19" gives day 1 and hour 19. Without a separator the whole text is the day and the hour
    // stays 0.
    if (separator != std::string_view::npos) dayPeriod = NumberOrZero(value.substr(separator + 1));
}

NotificationData RetentionNotification::GetNotificationData() const {
    using namespace std::chrono;
    NotificationData data = BaseNotification::GetNotificationData();
    // Counts from the last local midnight, not from now, so the hour is a clock hour: "1_19"
    // proposes 19:00 tomorrow.
    data.fireDate = floor<days>(Time::LocalNow()) + days(dayNumber) + hours(dayPeriod);
    return data;
}

OfflineRewardNotification::OfflineRewardNotification(const NotificationItemData& item)
    : BaseNotification(item), offlineRewardMaxTime(NumberOrZero(item.Value)) {}

NotificationData OfflineRewardNotification::GetNotificationData() const {
    NotificationData data = BaseNotification::GetNotificationData();
    data.fireDate = Time::LocalNow() + std::chrono::minutes(MinutesToFull());
    return data;
}

int OfflineRewardNotification::MinutesToFull() const {
    GameDataProvider* game = Service<GameDataProvider>::Get(true);
    if (!game || !game->HasSaveData()) return offlineRewardMaxTime;
    return game->StaticData().Economics().OfflineReward[game->SaveData().OfflineRewardLevel].MaxTimeValue;
}

}  // namespace game
