/*
 * Checks when local notifications are due and that they exist only while the app is paused. The
 * first test feeds its own items to the service on a fake device and compares each resulting time;
 * the second boots the real game and follows its list through pause, resume and switching off. In
 * both, pausing is what fills the list.
 */
#include "engine/assets/localization.h"
#include "game/data/config/economics_data.h"
#include "game/game_test.h"
#include "game/save/player_settings_service.h"
#include "game/services/notifications/notification_service.h"
#include "support/device_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class NotificationsTest : public DeviceTest {};

TEST_F(NotificationsTest, TimesAreKeptApartAndInsideTheDay) {
    struct Case {
        const char* type;
        const char* value;
        const char* expected;
    };
    const Case cases[] = {
        {"Retention", "0_8", "01T10:00"},       // Already past, and scheduled all the same.
        {"Retention", "1_19", "02T19:00"},      // As asked.
        {"Retention", "1_19", "02T19:10"},      // At the same moment as another: later.
        {"OfflineReward", "1195", "02T18:50"},  // Just after another: before it.
        {"OfflineReward", "300", "02T10:10"},   // The small hours.
        {"Retention", "2_22", "04T10:00"},      // The late evening.
        {"Retention", "5_noon", "06T10:00"},    // Not a number.
    };
    std::string items;
    for (int id = 0; const Case& item : cases) {
        items +=
            fmt::format("{{Type: {}, Id: n{}, Title: a, Description: a, Value: '{}'}},", item.type, id++, item.value);
    }
    // Repeats the id n0 and has neither type nor value. The size check below expects one
    // notification per case, so this item must add none.
    items += "{Id: n0, Title: a, Description: a}";
    content.Write("Resources/Localization/Texts.csv", "key,cn\na,A\n");
    // The texts have to be written and read before the service looks up titles and descriptions.
    Localization::Read();
    LoadScene("- {name: Service, NotificationService: {notificationSettings: {notificationItemDatas: [" + items +
              "]}}}");
    PlayerSettingsService settings;
    ComponentOf<NotificationService>("Service").Init(settings);

    // The expected times put this at 23:10 on the first. 1195 minutes later is 19:05 on the
    // second, too close to the one at 19:00, so it moves to 18:50; 300 minutes later is 04:10,
    // which becomes 10:10.
    clock.Now += 23h + 10min;
    engine->Pause(true);
    const auto& scheduled = device.Notifications().Scheduled;
    // Stops the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(scheduled.size(), std::size(cases));
    for (size_t i = 0; i < scheduled.size(); ++i) {
        EXPECT_THAT(FormatDateTime(scheduled[i].FireTime), testing::HasSubstr(cases[i].expected)) << cases[i].value;
    }
}

class ShippedNotificationsTest : public GameTest {};

TEST_F(ShippedNotificationsTest, TheyFollowTheLocalClockAndLastOnlyWhileTheAppIsAway) {
    Boot(SkipStory);
    // Sets local time apart from UTC, so that a mix-up of the two would show in the fire time.
    play->Clock().Offset = -2h;
    // A reference to the device's own list, so the checks below see it change.
    const auto& scheduled = play->Device().Notifications().Scheduled;

    play->Pause();
    ASSERT_FALSE(scheduled.empty());
    const std::chrono::minutes untilFull(Config().Economics().OfflineReward[0].MaxTimeValue);
    // The first notification is due when the offline reward reaches its limit, counted in minutes
    // from the pause.
    EXPECT_EQ(scheduled.front().FireTime, Time::LocalNow() + untilFull);
    play->Resume();
    EXPECT_TRUE(scheduled.empty());

    Service<NotificationService>::Get().SetNotificationsEnabled(false);
    play->Pause();
    EXPECT_TRUE(scheduled.empty());
}

}  // namespace
}  // namespace game
