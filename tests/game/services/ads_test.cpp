/*
 * Tests rewarded videos, interstitials, the advert button, the back key and the no-connection
 * screen against a fake publisher SDK. Its Script sets how it behaves, and its Requests list what
 * the game asked of it. Ask requests a reward whose callback adds a name to paid, so paid shows
 * which requests were honoured and in what order. A ticket or a video can pay for the same
 * request, and many of the tests turn on which of them does.
 */
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "game/game_test.h"
#include "game/services/ads/ads_button.h"
#include "game/services/ads/ads_mediator_service.h"
#include "game/services/ads/ads_service.h"
#include "game/services/ads/ads_systems.h"
#include "game/services/remote_config/remote_configs_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public GameTest {
protected:
    // The options take effect in Boot, so HasAds is set first, while the tickets go into the live
    // state that Boot has just built. The second in between lets an SDK with the default script
    // get ready.
    void Start(bool hasAds, int tickets = 0) {
        options.HasAds = hasAds;
        Boot(SkipStory);
        play->Run(1);
        Runtime().SetTicketsCurrency(tickets);
    }

    // The reward is tied to the owner and is not paid once the owner is gone. The default is
    // looked up at each call, so it is the world of the current level.
    void Ask(const std::string& reward, Owner owner = World()) {
        Ads().ShowRewarded(AdPlacement::FreeCash, owner, [this, reward](bool) { paid.push_back(reward); });
    }

    static AdsService& Ads() { return Service<AdsService>::Get(); }
    static RemoteConfigsService& Remote() { return Service<RemoteConfigsService>::Get(); }
    platform::FakePublisherSdk& Sdk() { return play->Device().Java(); }
    auto Requests(const std::string& name) { return std::ranges::count(Sdk().Requests, name); }

    std::vector<std::string> paid;
};

TEST_F(AdsTest, ATicketPaysAtOnceAndWithNeitherTicketNorVideoTheRequestFails) {
    Start(false, 1);
    int failures = 0;
    const Connection listener = Ads().OnRewardedVideoFailed.Connect([&] { ++failures; });

    Ask("first");
    EXPECT_THAT(paid, ElementsAre("first"));
    EXPECT_EQ(Runtime().TicketsCurrency(), 0);

    // The first request used up the only ticket. This one finds neither ticket nor video, so it is
    // reported as failed once and the SDK is never asked for a video.
    Ask("second");
    play->Run(2);
    EXPECT_THAT(paid, ElementsAre("first"));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Requests("rewardedVideoAd") + Requests("bannerAd"), 0);
}

TEST_F(AdsTest, AVideoPaysOnlyTheLatestRequestOnceAndOnlyAtItsEnd) {
    Start(true);
    EXPECT_EQ(Requests("bannerAd"), 1);

    Ask("replaced");
    // Takes the place of the request before it, so the one video that follows pays only this
    // reward.
    Ask("video");
    EXPECT_THAT(paid, IsEmpty());
    play->Run(1);

    // This video is still running when a ticket arrives. The ticket pays the next request at once,
    // and the end of the video then pays nothing.
    Ask("overtaken");
    Runtime().SetTicketsCurrency(1);
    Ask("ticket");
    play->Run(1);

    // A video closed before its end earns no reward but must still give input back.
    Sdk().Script.DoVideosComplete = false;
    Ask("closed early");
    play->Run(1);
    EXPECT_THAT(paid, ElementsAre("video", "ticket"));
    EXPECT_TRUE(Ui().IsInputEnabled());
}

TEST_F(AdsTest, AVideoThatOutlastsItsSubjectItsLevelOrTheRunPaysNothing) {
    Start(true);
    // Five seconds leave time to remove the owner while the video is showing; running for 6 then
    // passes its end.
    Sdk().Script.VideoSeconds = 5;

    const ecs::Entity offer = World().Post<AdsContainer>();
    Ask("offer", offer);
    offer.Destroy();
    play->Run(6);

    Ask("level");
    // Entering a level replaces the world, which is the owner of this request by default.
    GoToLevel(0);
    play->Run(6);

    Ask("run");
    play->Quit();
    // Destroys the whole game with the video unfinished. The paid list belongs to the fixture and
    // outlives it, so it can still be checked.
    play.reset();
    EXPECT_THAT(paid, IsEmpty());
}

TEST_F(AdsTest, NoAdvertIsShownBeforeTheSdkIsReadyOrAfterItHasFailed) {
    // Start lets only 1 second pass, so the SDK is not ready when the video is requested below.
    options.PrepareDevice = [](platform::HeadlessDevice& device) { device.Java().Script.InitSeconds = 5; };
    Start(true);
    IAdsMediatorService& network = Service<IAdsMediatorService>::Get();
    bool isRefused = false;
    const Connection listener = network.OnRewardAdDisplayFailedEvent.Connect([&] { isRefused = true; });
    network.ShowRewardVideo(AdPlacement::Gift, [] { FAIL(); });
    // No frame has run since the request, so the refusal must be reported within the call itself.
    EXPECT_TRUE(isRefused);
    EXPECT_TRUE(play->RunUntil([] { return Ads().IsAdsEnable(); }));

    options.PrepareDevice = [](platform::HeadlessDevice& device) { device.Java().Script.InitFailure = "no licence"; };
    Start(true);
    EXPECT_FALSE(Ads().IsAdsEnable());
}

TEST_F(AdsTest, TheBackKeyOpensTheSdksExitDialogWhenThereIsOne) {
    Start(false);
    play->Key(KeyCode::Escape);
    play->Run(0.1);
    EXPECT_EQ(Requests("exit"), 0);

    Sdk().Script.HasExitDialog = true;
    play->Key(KeyCode::Escape);
    play->Run(0.1);
    EXPECT_EQ(Requests("exit"), 1);
}

// What the SDK says and the back key are information lines, which the default log shows; the user's token never is.
TEST_F(AdsTest, TheBridgeLogsWhatItHearsAsInformationButNeverTheToken) {
    // Asks for exactly one match, so a repeated line fails as well.
    const auto has = [this](std::string_view line) {
        return std::ranges::count(play->Log().Lines(LogLevel::Info), line) == 1;
    };
    Start(false);
    play->Key(KeyCode::Escape);
    play->Run(0.1);
    EXPECT_TRUE(has("[HBSDK] onInitialized"));
    EXPECT_TRUE(has("userid=0 userName=guest"));
    EXPECT_TRUE(has("Escape key was pressed."));
    EXPECT_TRUE(has("Game exit"));
    // Searches the lines of all levels, not only the information lines.
    for (const std::string& line : play->Log().Lines())
        EXPECT_THAT(line, testing::Not(testing::HasSubstr("guest-token")));

    options.PrepareDevice = [](platform::HeadlessDevice& device) { device.Java().Script.InitFailure = "no licence"; };
    Start(false);
    EXPECT_TRUE(has("[HBSDK] onInitializeFailed"));
}

TEST_F(AdsTest, InterstitialsWaitForTheirQuestTheirDelayAndAQuietMoment) {
    Start(true);
    Remote().BlockingInterstitialQuestId = QuestId::MeteorRain6;
    Remote().FirstInterstitialShowDelay = 4;
    Remote().InterstitialShowDelay = 2;
    Progress().LastSessionLevelPlayedTime = 0;
    // Starts the countdown afresh, now that the quest, the delays and the played time have known
    // values.
    Ads().Init();
    const auto shownAfter = [this](double seconds) {
        play->Run(seconds);
        return Requests("interstitialAd");
    };

    // Five seconds exceed the first delay of 4, but the quest is not complete, so nothing may be
    // shown.
    EXPECT_EQ(shownAfter(5), 0);
    Progress().NarrativeProgress.CompletedQuestsIds.push_back(QuestId::MeteorRain6);
    // The delay counts from the completed quest, not from the start: nothing after 3.9 seconds,
    // the first advert by 4.1.
    EXPECT_EQ(shownAfter(3.9), 0);
    EXPECT_EQ(shownAfter(0.2), 1);

    // The delay of 2 seconds runs out behind the open popup. The advert is held back and follows
    // within 0.1 seconds of the popup closing.
    Ui().ChangeActiveScreen(UiScreenType::Settings);
    EXPECT_EQ(shownAfter(5), 1);
    Ui().HideActiveScreen();
    EXPECT_EQ(shownAfter(0.1), 2);

    EXPECT_EQ(shownAfter(1.5), 2);
    Runtime().SetTicketsCurrency(1);
    // Comes 1.5 seconds into the delay and starts it over. At 1.9 seconds after the reward there
    // is still no advert, although 3.4 have passed since the last one; by 2.1 it is shown.
    Ask("a reward restarts the countdown");
    EXPECT_EQ(shownAfter(1.9), 2);
    EXPECT_EQ(shownAfter(0.2), 3);
}

TEST_F(AdsTest, TheButtonShowsWhatWouldPay) {
    Start(false, 1);
    GameObject& object = Resources::Get<Template>("Ui/AdsButton")->Instantiate(Ui().Object());
    auto& button = object.RequireComponent<AdsButton>();
    // Joins the names of all icons that are on, so one left on by mistake shows up in the text, as
    // in TicketVideo.
    const auto look = [&] {
        std::string shown;
        for (const char* icon : {"Ticket", "Video", "NoTicket", "Free"}) {
            if (object.Find(icon)->IsActiveSelf()) shown += icon;
        }
        return std::pair(shown, button.GetButton()->IsInteractable());
    };
    using Look = std::pair<std::string, bool>;

    EXPECT_EQ(look(), Look("Ticket", true));
    // Spent through the service and not through the button, which must still change its look
    // without a frame in between.
    Ask("the last ticket");
    EXPECT_EQ(look(), Look("NoTicket", false));
    button.ChangeState(AdsButton::StateType::Free);
    button.GetButton()->Clicked();
    EXPECT_EQ(look(), Look("Free", true));
}

TEST_F(AdsTest, TheUnscheduledSystemSpendsOneTicketForEachRequestAndGivesInputBack) {
    Start(false, 1);
    // A list of its own, run once by hand below. What the systems need is provided before Init.
    ecs::SystemList systems(World(), "Ads");
    systems.Add<AdsSystem>().Add<AdsContainerSystem>().Provide(Runtime()).Provide(Remote()).Provide(Ui()).Init();
    // One ticket meets two requests. The first takes it and counts one advert; the second is
    // marked as having none available.
    const ecs::Entity served = World().Post<RequestRewardedAdsEvent>();
    served.Ensure<AdsContainer>();
    const ecs::Entity refused = World().Post<RequestRewardedAdsEvent>();

    systems.Run();
    EXPECT_EQ(served.Get<AdsContainer>().CurrentAdsCount, 1);
    EXPECT_TRUE(refused.Has<NoRewardedAdsAvailableEvent>());
    EXPECT_TRUE(Ui().IsInputEnabled());
}

TEST_F(AdsTest, TheNoConnectionScreenHoldsTheGameUpUntilARetrySucceeds) {
    Start(false);
    // The first outage is tolerated for 4 seconds and a later one for 2.
    Remote().FirstOfflineTime = 4;
    Remote().OfflineTime = 2;
    // Checks both sides of the limit: no popup 0.2 seconds before it, and the game held up 0.8
    // seconds after it.
    const auto goOfflineFor = [this](double seconds) {
        play->RunFrames();
        play->SetNetwork(false);
        play->Run(seconds - 0.2);
        EXPECT_EQ(Ui().CurrentScreenType(), UiScreenType::None);
        play->Run(1);
        EXPECT_EQ(Runtime().GameplayState, GameplayState::NoInternet);
    };

    goOfflineFor(4);
    play->Tap("NoInternetScreen/Window/Body/Buttons/Confirm");
    // The network is still off. The retry blocks input for at least 2.8 seconds and has given up
    // by 3.2, when the wheel is hidden again.
    play->Run(2.8);
    EXPECT_FALSE(Ui().IsInputEnabled());
    play->Run(0.4);
    play->ExpectHidden("Wheel");

    play->Tap("NoInternetScreen/Window/Body/Buttons/Confirm");
    play->Run(1);
    play->ExpectVisible("Wheel");
    // The connection returns 1 second into the second retry, so the game goes on without another
    // tap.
    play->SetNetwork(true);
    play->Run(0.5);
    EXPECT_EQ(Runtime().GameplayState, GameplayState::MainGameplay);
    EXPECT_TRUE(Ui().IsInputEnabled());

    // The first outage is over, so the shorter limit must now apply.
    goOfflineFor(2);
}

}  // namespace
}  // namespace game
