/*
 * Checks remote configuration, analytics and the rating request against a headless device that
 * records what reaches it. The fixture swaps in an engine with that device and loads all the
 * services onto one object. Remote values and the analytics back end become available only after
 * some time has run, so the tests look at the state both before and after RunSeconds.
 */
#include "engine/ecs/world.h"
#include "game/data/runtime_data.h"
#include "game/save/player_settings_service.h"
#include "game/save/save_data.h"
#include "game/services/analytics/analytics_system.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/services/rate_us/rate_us_service.h"
#include "game/services/remote_config/remote_configs_service.h"
#include "platform/headless/headless_device.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;
using Event = platform::RecordedEvent;

class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        engine.emplace(EngineSetup{
            .ContentFolder = content.Path(), .DataFolder = data.Path(), .Clock = &clock, .Services = &device});
        LoadScene(R"(
            - name: Services
              AppAnalyticsProvider: {}
              GameAnalyticsService: {}
              RemoteConfigsService: {offlineTimeDefault: 31}
              RateUsService: {})");
        analytics = ComponentOf<GameAnalyticsService>("Services");
        remote = ComponentOf<RemoteConfigsService>("Services");
    }
    // Quits and destroys the engine while the device, a member of this class, still exists; the
    // base class would do so too late.
    ~ServicesTest() override {
        engine->Quit();
        engine.reset();
    }

    platform::HeadlessDevice device{data.Path()};
    engine::Ref<GameAnalyticsService> analytics;
    engine::Ref<RemoteConfigsService> remote;
};

TEST_F(ServicesTest, FetchedValuesReplaceTheDefaults) {
    // Has to be in place before the fetch, which takes its values from this file.
    data.Write("RemoteConfig.json",
               R"({"upgrade_scheme": 0, "blocking_interstitial_quest_id": 777, "enable_swipe": false})");
    remote->Init();
    // Init returns before the fetch is done, so the default still holds here.
    EXPECT_EQ(remote->UpgradeScheme, 1);
    RunSeconds(1);

    EXPECT_EQ(remote->UpgradeScheme, 0);
    EXPECT_EQ(remote->BlockingInterstitialQuestId, static_cast<QuestId>(777));
    EXPECT_FALSE(remote->IsSwipe);
    // The file has no key for this, so the default from the scene stays.
    EXPECT_EQ(remote->OfflineTime, 31);
    EXPECT_TRUE(remote->IsFlyChestEnable);
}

TEST_F(ServicesTest, ABrokenRemoteFileChangesNothing) {
    // The text breaks off inside the second key. The complete first value must not be applied
    // either, so the scheme stays at 1 instead of becoming 0.
    data.Write("RemoteConfig.json", R"({"upgrade_scheme": 0, "enable_sw)");
    remote->Init();
    RunSeconds(1);

    EXPECT_EQ(remote->UpgradeScheme, 1);
    EXPECT_THAT(log.Lines(), testing::Contains("Fetch failed for unknown reason"));
}

TEST_F(ServicesTest, NothingIsFetchedWhileThePublishersBackEndIsUnavailable) {
    // With the dependencies unavailable the fetch does not even begin: the log names the status
    // and has no line about fetching.
    device.AppAnalytics().Status = DependencyStatus::UnavailableDisabled;
    remote->Init();
    RunSeconds(1);

    EXPECT_THAT(log.Lines(),
                AllOf(testing::Contains("Could not resolve all AppAnalytics dependencies: UnavailableDisabled"),
                      Not(testing::Contains("Fetching data..."))));
}

TEST_F(ServicesTest, EventsReachThePublisherOnlyOnceItIsReady) {
    // Sent before AppAnalytics is ready, so only the online analytics receive it, and the one
    // warning expected below comes from it.
    analytics->SendEvent("early");
    RunSeconds(1);
    // The two back ends name a completed level differently: "level_1_finish" for the online
    // analytics and "level_1_complete" for AppAnalytics.
    analytics->SendProgressionEvent("level_1", {{Params::Value, 12.5}}, ProgressionStatus::Complete);
    // A failed level is expected in neither list.
    analytics->SendProgressionEvent("level_1", {}, ProgressionStatus::Fail);

    EXPECT_THAT(device.OnlineAnalytics().Events,
                ElementsAre(Event{"early"}, Event{"level_1_finish", {{"value", "12.5"}}}));
    EXPECT_THAT(device.AppAnalytics().Events, ElementsAre(Event{"level_1_complete", {{"value", "12.5"}}}));
    EXPECT_THAT(log.Lines(LogLevel::Warning), ElementsAre("Sending analytics without AppAnalytics"));
}

TEST_F(ServicesTest, EachLevelReportsItsStartAndOnlyTheFirstTheFirstTap) {
    RuntimeData runtimeData;
    SaveData saveData;
    // Each level gets a new world and a new system, while the save and runtime data carry over.
    // The index counts from zero, so the passes report level 1 and level 2.
    for (; saveData.LevelIndex < 2; ++saveData.LevelIndex) {
        ecs::World world;
        ecs::SystemList systems(world, "Update");
        systems.Add<AnalyticsSystem>().Provide(*analytics).Provide(runtimeData).Provide(saveData).Init();
        world.Post(PlayerInput{.IsInteracts = true});
        systems.Run();
        // The second run shows that neither the start nor the tap is reported twice within a
        // level.
        systems.Run();
    }

    EXPECT_THAT(device.OnlineAnalytics().Events,
                ElementsAre(Event{"first_tap", {{"level", "1"}}}, Event{"level_1_start", {{"play_time", "0"}}},
                            Event{"level_2_start", {{"play_time", "0"}}}));
}

TEST_F(ServicesTest, ARatingRequestIsRemembered) {
    PlayerSettingsService settings;
    auto& rateUs = ComponentOf<RateUsService>("Services");
    rateUs.Init(settings);
    ASSERT_TRUE(rateUs.IsRateUsAvailable());
    rateUs.SendRateUsRequest();

    // The request opens one page and clears the flag in the settings as well, which is where the
    // service's answer is remembered.
    EXPECT_THAT(device.Shell().OpenedUrls, SizeIs(1));
    EXPECT_FALSE(rateUs.IsRateUsAvailable());
    EXPECT_FALSE(settings.SettingsData.IsRateUsAvailable);
}

}  // namespace
}  // namespace game
