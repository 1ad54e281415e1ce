/*
 * Opens the game's popups on a headless device and checks what a tap on their buttons does. Open
 * brings up a screen and lets 0.6 seconds pass before the test taps. The outcome is read from
 * output gain, recorded vibrations, analytics events, the runtime state or the requests that
 * reached the fake publisher SDK. A second Boot within a test stands for a restart and must find
 * the settings as the player left them.
 */
#include "engine/audio/audio_source.h"
#include "game/economy/shop/extra_currency.h"
#include "game/game_test.h"
#include "game/services/ads/ads_components.h"
#include "game/services/audio/sound_requests.h"
#include "game/ui/framework/ui_service.h"

namespace game {
namespace {

class PopupsTest : public GameTest {
protected:
    void Open(UiScreenType type) {
        Ui().ChangeActiveScreen(type);
        play->Run(0.6);
    }

    // Looks at the gain of the output that the source feeds, not at whether a clip is playing, so
    // an idle source with an open output still counts as heard.
    static bool IsHeard(std::string_view source) {
        return Scenes::FindObject("Audio")->Find(source)->RequireComponent<AudioSource>().Output.Gain() > 0;
    }

    // Lets pending frames run before clearing the record, so a vibration caused by an earlier tap
    // is not taken for the answer to the sound posted here.
    bool DoesATapVibrate() {
        auto& played = play->Device().Haptics().Played;
        play->RunFrames();
        played.clear();
        World().Post(PlayUiSoundRequest{SoundId::Tap});
        play->RunFrames();
        return !played.empty();
    }

    /// Sound, ambience, music and vibration.
    std::array<bool, 4> Switches() {
        return {IsHeard("Sounds/Voice1"), IsHeard("Ambient"), IsHeard("Music"), DoesATapVibrate()};
    }
};

TEST_F(PopupsTest, EachSwitchWorksAtOnceAndAfterARestart) {
    // The steps build on each other: each flips one switch and lists the state of all four outputs
    // afterwards. Sounds governs voice and ambience together. Every switch is flipped twice, so
    // the last row has everything on again.
    const std::pair<const char*, std::array<bool, 4>> steps[] = {
        {"Window/Sounds", {false, false, true, true}},   {"Window/Vibration", {false, false, true, false}},
        {"Window/Music", {false, false, false, false}},  {"Window/Sounds", {true, true, false, false}},
        {"Window/Vibration", {true, true, false, true}}, {"Window/Music", {true, true, true, true}},
    };
    Boot(SkipStory);
    for (const auto& [toggle, expected] : steps) {
        SCOPED_TRACE(toggle);
        Open(UiScreenType::Settings);
        play->Tap(toggle);
        EXPECT_EQ(Switches(), expected);
        Boot();
        // Has to come before Switches, which makes the device vibrate itself when vibration is on.
        EXPECT_THAT(play->Device().Haptics().Played, testing::IsEmpty());
        EXPECT_EQ(Switches(), expected);
    }
}

TEST_F(PopupsTest, CustomerServiceIsOfferedOnlyWhenThereIsAContact) {
    Boot(SkipStory);
    Open(UiScreenType::Settings);
    for (const char* button : {"Window/Contact", "Window/Terms", "Window/Privacy", "Window/Restore"}) {
        play->ExpectHidden(button);
    }

    // The hook acts on the device of the next Boot, so it must be set before that call. The first
    // Boot had no contact text, which is why the button was hidden.
    options.PrepareDevice = [](platform::HeadlessDevice& device) { device.Java().Script.ContactText = "555-0100"; };
    Boot();
    Open(UiScreenType::Settings);
    play->Tap("Window/Contact");
    EXPECT_EQ(play->Device().Java().Requests.back(), "CSContactInformationDialog(客服信息, 555-0100)");
}

TEST_F(PopupsTest, EveryPopupClosesAndReportsItsAnswer) {
    struct Case {
        UiScreenType screen;
        const char* button;
        // Stays empty for a popup with no answer to report.
        std::string event = {};
    };
    const Case cases[] = {
        {UiScreenType::Settings, "CloseButton"},
        {UiScreenType::RateUs, "Buttons/Later", "rateus_skip"},
        {UiScreenType::RateUs, "Buttons/Confirm", "rateus_rate"},
        {UiScreenType::Notifications, "CloseButton", "notification_skip"},
        {UiScreenType::Notifications, "Buttons/Confirm", "notification_allow"},
        {UiScreenType::NoInternet, "Buttons/Confirm", "no_internet_show"},
        {UiScreenType::NoAds24Hours, "CloseButton"},
        {UiScreenType::NoAdsOffer, "CloseButton"},
        {UiScreenType::SpecialOffer, "CloseButton"},
        {UiScreenType::NoVideoRewardAvailable, "Buttons/Confirm"},
        {UiScreenType::PurchaseComplete, "Buttons/Confirm"},
        {UiScreenType::PurchaseFailed, "Buttons/Confirm"},
    };
    Boot(SkipStory);
    for (const auto& [screen, button, event] : cases) {
        SCOPED_TRACE(NameOf(screen));
        Open(screen);
        play->Tap(button);
        EXPECT_EQ(Ui().CurrentScreenType(), UiScreenType::None);
        const auto& events = play->Device().OnlineAnalytics().Events;
        // The game boots once for all cases and the events pile up, so an event name may stand in
        // one row only. An empty name must match no recorded event.
        EXPECT_EQ(std::ranges::count(events, event, &platform::RecordedEvent::Name), event.empty() ? 0 : 1);
        play->Run(0.5);
    }
}

TEST_F(PopupsTest, OffersActOncePerClickAndStayOpen) {
    Boot(SkipStory);
    const LargeNumber tickets = Runtime().TicketsCurrency();
    for (const UiScreenType screen : {UiScreenType::NoAdsOffer, UiScreenType::NoAds24Hours}) {
        // The second visit matters: a handler still connected from the first would act twice on
        // one click and overshoot the 20 tickets expected below.
        for (int visit = 0; visit < 2; ++visit) {
            Open(screen);
            play->Tap("Buttons/Confirm");
            EXPECT_EQ(Ui().CurrentScreenType(), screen);
        }
    }
    EXPECT_EQ(Runtime().TicketsCurrency(), tickets + 20);
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // template arguments.
    EXPECT_EQ((All<ExtraCurrency, RequestRewardedAdsEvent>().Count()), 1);

    Open(UiScreenType::InterstitialShow);
    play->ExpectText("AdBreakScreen", "+");
}

}  // namespace
}  // namespace game
