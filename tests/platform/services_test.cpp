/*
 * Tests the callback queue and the headless device's services: the Java bridge to the SDK and the
 * remote values. Answers arrive only while frames run, so a test makes its request, runs frames
 * and then looks at what was noted. Listener records the frame of each answer, and
 * FetchAndActivate takes a fetch through defaults, answer and activation in that order.
 */
#include <future>

#include "support/device_test.h"

namespace platform {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Callbacks, StoppingWaitsForTheCallUnderWayAndDropsTheRest) {
    Callbacks callbacks(Callbacks::Worker::RunsFreely);
    std::promise<void> begun;
    std::atomic<int> finished = 0;
    callbacks.OnWorker([&] {
        begun.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        callbacks.OnMainThread([&] { ++finished; });
        ++finished;
    });
    callbacks.OnWorker([&] { ++finished; }, 1);
    callbacks.BeginFrame(0);
    // Makes sure that the first call is under way when Stop comes; otherwise it might be dropped
    // like the others.
    begun.get_future().wait();

    callbacks.Stop();
    // Stop has waited out the 100 milliseconds, so the worker's own count is in. The call it
    // posted to the main thread is not.
    EXPECT_EQ(finished, 1);
    // Time 2 is past the second call's delay of 1, so both outstanding calls would run here if
    // Stop had kept them.
    callbacks.BeginFrame(2);
    EXPECT_EQ(finished, 1);
}

class ServicesTest : public DeviceTest {
protected:
    /// A listener that notes "<method> in frame <n>" for each call, which must come from another thread.
    JavaRef Listener(std::initializer_list<std::string> methods) {
        auto listener = std::make_shared<JavaProxy>("Listener");
        for (const std::string& method : methods) {
            // The thread's id is captured when the listener is built, which has to happen on the
            // main thread for the comparison to mean anything.
            listener->On(method, [this, method, mainThread = std::this_thread::get_id()](JavaArguments) {
                EXPECT_NE(std::this_thread::get_id(), mainThread);
                // Gives the main thread time to run ahead. If a frame did not wait for the call,
                // the number noted below would be a later one.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                heard.push_back(fmt::format("{} in frame {}", method, Time::FrameCount()));
            });
        }
        return listener;
    }

    static JavaRef Singleton(const std::string& name) {
        return Device::Java().FindClass("com.hollaby.sdk." + name)->Call<JavaRef>("getInstance");
    }

    FetchOutcome FetchAndActivate() {
        std::optional<FetchOutcome> outcome;
        Device::RemoteValues().SetDefaults({{"delay", 45}, {"swipe", true}}, {});
        Device::RemoteValues().Fetch({}, [&](FetchOutcome result) { outcome = result; });
        RunFrames();
        // A fetched value must not show until Activate, so the default is still read here.
        EXPECT_EQ(Device::RemoteValues().GetLong("delay"), 45) << "before the activation";
        Device::RemoteValues().Activate({});
        // Throws if the single frame above brought no answer.
        return outcome.value();
    }

    std::vector<std::string> heard;
};

TEST_F(ServicesTest, TheSdkAnswersOnAnotherThreadInAFixedFrame) {
    const JavaRef sdk = Singleton("HollabySDK");
    const JavaRef ads = Singleton("plugin.HollabyAds");
    const JavaRef video = Listener({"onAdsLoaded", "onAdsComplete"});
    sdk->Call("init", Device::Java().CurrentActivity(), Listener({"onInitialized"}));
    EXPECT_FALSE(sdk->Call<bool>("isAdsEnabled"));
    // Ads are still disabled, so this request brings no call in the five frames, and heard has no
    // entry for it.
    ads->Call("rewardedVideoAd", video);
    RunFrames(5);

    device.Java().Script.AreAdsEnabled = true;
    device.Java().Script.VideoSeconds = 0.49;
    ads->Call("rewardedVideoAd", video);
    RunSeconds(1);
    // At 60 frames a second, 0.49 seconds are 29.4 frames. Counted from frame 5 that gives 34.4,
    // so the video ends in frame 35.
    EXPECT_THAT(heard, ElementsAre("onInitialized in frame 1", "onAdsLoaded in frame 6", "onAdsComplete in frame 35"));
}

TEST_F(ServicesTest, MisuseOfTheBridgeIsReported) {
    EXPECT_THAT(ErrorOf([] { Singleton("Nothing"); }), HasSubstr("com.hollaby.sdk.Nothing"));
    EXPECT_THAT(ErrorOf([] { Singleton("HollabySDK")->Call("fly"); }), HasSubstr("no method fly"));
    EXPECT_THAT(ErrorOf([] { Singleton("HollabySDK")->Call("init"); }), HasSubstr("takes a listener"));

    // The listener has no methods at all. The answer comes after Call has returned, so the failure
    // appears in the log and not as an exception here.
    Singleton("HollabySDK")->Call("CSContactInformationAPI", Listener({}));
    RunFrames();
    EXPECT_THAT(log.Lines(LogLevel::Error), ElementsAre(HasSubstr("no method onFailed")));
}

TEST_F(ServicesTest, RemoteValuesComeFromTheFileAndFallBackOnTheDefaults) {
    EXPECT_EQ(FetchAndActivate(), FetchOutcome::Completed) << "without a file";

    // The number does not fit in 32 bits, which shows that GetLong keeps the full width. The file
    // leaves out swipe, so that one falls back on its default.
    data.Write("RemoteConfig.json", R"({"delay": 5000000000})");
    EXPECT_EQ(FetchAndActivate(), FetchOutcome::Completed);
    EXPECT_EQ(Device::RemoteValues().Info().Status, LastFetchStatus::Success);
    EXPECT_EQ(Device::RemoteValues().GetLong("delay"), 5'000'000'000);
    EXPECT_TRUE(Device::RemoteValues().GetBool("swipe"));
}

TEST_F(ServicesTest, AFetchFailsOnABrokenFileOrWithoutANetwork) {
    // An empty file, a cut-off object, a list instead of an object, and a value of the wrong type.
    // In the last one delay is valid, but the whole file is refused.
    for (const char* text : {"", "{", "[1]", R"({"delay": 1, "swipe": "no"})"}) {
        data.Write("RemoteConfig.json", text);
        EXPECT_EQ(FetchAndActivate(), FetchOutcome::Faulted) << text;
        EXPECT_EQ(Device::RemoteValues().Info().FailureReason, FetchFailureReason::Error);
    }
    data.Write("RemoteConfig.json", R"({"delay": 1})");
    device.Shell().IsOnline = false;
    EXPECT_EQ(FetchAndActivate(), FetchOutcome::Faulted);
    // The file is sound this time, yet without a network its 1 is not taken over.
    EXPECT_EQ(Device::RemoteValues().GetLong("delay"), 45);
}

}  // namespace
}  // namespace platform
