/*
 * Exercises the ads and analytics services while the fake SDK answers from a thread of its own.
 * The fixture replaces the engine with one that uses a scripted device, and the tests then send
 * many requests, run frames to collect the answers, and check thread, order and shutdown. Since
 * the two threads are not in step, waiting is done by running frames until a condition holds.
 */
#include <thread>

#include "game/services/ads/hollaby_ads_mediator_service.h"
#include "game/services/ads/hollaby_sdk.h"
#include "game/services/analytics/game_analytics_service.h"
#include "platform/headless/headless_device.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace platform;

/// Here no frame waits for the SDK's thread, as on a real device, so that a sanitizer sees the two side by side.
class SdkThreadsTest : public EngineTest {
protected:
    SdkThreadsTest() {
        engine.emplace(EngineSetup{
            .ContentFolder = content.Path(), .DataFolder = data.Path(), .Clock = &clock, .Services = &device});
        // Must be set before the scene loads, as its services may ask the SDK as soon as they
        // start. Videos of zero seconds keep 200 of them quick.
        device.Java().Script = {.AreAdsEnabled = true, .VideoSeconds = 0, .ContactText = "555-0100"};
        LoadScene("- {name: Services, HollabyAdsMediatorService: , AppAnalyticsProvider: , GameAnalyticsService: }");
        adapter = ComponentOf<HollabyAdsMediatorService>("Services");
    }
    // The engine belongs to the base class and would outlive the device below, to which it holds a
    // pointer, so it is torn down here first.
    ~SdkThreadsTest() override { engine.reset(); }

    // Runs frames until the condition holds, or gives up after 20 seconds of real time. The
    // condition is evaluated once per pass and once more for the result, so it must bear repeated
    // calls.
    bool RunUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            std::this_thread::yield();
        }
        return condition();
    }

    ServiceSet<FakeShell, FakeNotifications, FakeHaptics, FakeOnlineAnalytics, FakeAppAnalytics, FakeRemoteValues,
               PublisherSdk>
        device{data.Path(), Callbacks::Worker::RunsFreely};
    engine::Ref<HollabyAdsMediatorService> adapter;
};

TEST_F(SdkThreadsTest, AnswersReachTheMainThreadInOrder) {
    ASSERT_TRUE(
        RunUntil([&] { return adapter->IsRewardVideoReady() && adapter->ContactInformations() == "555-0100"; }));

    std::vector<int> asked;
    std::vector<int> completed;
    for (int video = 0; video < 200; ++video) {
        asked.push_back(video);
        // Video and thread id are copied because the answer arrives after this pass has ended; the
        // list is captured by reference, so the test waits for all the answers before it reads it.
        HollabySDK::GetInstance().RewardedVideoAd({}, [&, video, mainThread = std::this_thread::get_id()] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            completed.push_back(video);
        });
        // A frame only after every tenth request lets new requests overlap with answers to earlier
        // ones.
        if (video % 10 == 0) RunFrames();
    }
    ASSERT_TRUE(RunUntil([&] { return completed.size() == asked.size(); }));
    EXPECT_EQ(completed, asked);
    EXPECT_THAT(log.Lines(), testing::Each(testing::Not(testing::HasSubstr("guest-token"))));
}

TEST_F(SdkThreadsTest, EventsMayBeSentWhileAnalyticsStartsUp) {
    EXPECT_TRUE(RunUntil([&] {
        // Sends on each pass, beginning before the analytics back end is up, until one event gets
        // through to it.
        ComponentOf<GameAnalyticsService>("Services").SendEvent("tick");
        return !device.AppAnalytics().Events.empty();
    }));
}

TEST_F(SdkThreadsTest, TheGameMayQuitWithAnswersOnTheirWay) {
    for (int video = 0; video < 200; ++video) HollabySDK::GetInstance().RewardedVideoAd([] {}, [] {});
    // A single frame is no guarantee that all 200 answers have arrived, so some may still be
    // pending at the quit.
    RunFrames();
    engine->Quit();
    // The reference turns false once its component has been destroyed.
    EXPECT_FALSE(adapter);
}

}  // namespace
}  // namespace game
