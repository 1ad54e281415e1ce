/*
 * Checks which sounds the player hears when using screens, buttons and panels. The fixture boots
 * the game and attaches to the voices of the UI; each check discards what has already begun, acts,
 * lets time run and compares the sounds begun since. Steps and presses within a table continue
 * from the state the previous one left, so their order matters.
 */
#include "engine/render/screen.h"
#include "game/data/runtime_data.h"
#include "game/game_test.h"
#include "game/save/save_data.h"
#include "game/ui/framework/ui_service.h"
#include "game/ui_voices.h"
#include "playtest/sight.h"

namespace game {
namespace {

using testing::UnorderedElementsAreArray;

/// The game with the story out of the way, and ears on the voices of the UI.
class UiSoundsTest : public GameTest {
protected:
    // May be called several times in one test. Each boot needs a new attachment, because the
    // voices belong to the running game.
    void Start(const std::function<void(SaveData&)>& edit = SkipStory) {
        Boot(edit);
        voices = UiVoices::Attach();
    }

    /// What begins to sound from `act` on, by default until the screens and panels have had time to settle.
    std::vector<SoundId> HeardFrom(const std::function<void()>& act, double seconds = 0.6) {
        // Throws away what began earlier, so that the result holds only what follows the action.
        voices->TakeBegun();
        act();
        play->Run(seconds);
        return voices->TakeBegun();
    }

    std::vector<SoundId> HeardPressing(std::string_view path) {
        // Waits before listening starts, so sounds made while the control is still appearing are
        // not counted.
        play->Wait(path);
        return HeardFrom([&] { play->Tap(path); });
    }

    Ref<UiVoices> voices;
};

TEST_F(UiSoundsTest, AScreenIsHeardOpeningAndClosingOncePerChange) {
    constexpr auto Settings = UiScreenType::Settings;
    constexpr auto Show = SoundId::UiShowPopup, Hide = SoundId::UiHidePopup;
    // Each step starts with the screen that the one before left open. Asking for the screen
    // already shown closes and reopens it, while closing with none open is silent.
    const struct {
        const char* what;
        std::function<void()> act;
        std::vector<SoundId> heard;
    } steps[] = {
        {"opening, asked twice",
         [] {
             Ui().ChangeActiveScreen(Settings);
             Ui().ChangeActiveScreen(Settings);
         },
         {Show}},
        {"opening the one that is shown", [] { Ui().ChangeActiveScreen(Settings); }, {Hide, Show}},
        {"opening another", [] { Ui().ChangeActiveScreen(UiScreenType::Prestige); }, {Hide, Show}},
        {"closing and at once opening again",
         [] {
             Ui().HideActiveScreen();
             Ui().ChangeActiveScreen(UiScreenType::Prestige);
         },
         {Hide, Show}},
        {"closing, asked twice",
         [] {
             Ui().HideActiveScreen();
             Ui().HideActiveScreen();
         },
         {Hide}},
        {"closing with none open", [] { Ui().HideActiveScreen(); }, {}},
    };
    Start();
    for (const auto& step : steps) {
        // The order is left open, since a closing and an opening sound can begin together.
        EXPECT_THAT(HeardFrom(step.act), UnorderedElementsAreArray(step.heard)) << step.what;
    }
}

TEST_F(UiSoundsTest, ButtonsClickAndControlPanelTogglesClickBrighter) {
    constexpr auto Show = SoundId::UiShowPopup, Hide = SoundId::UiHidePopup;
    constexpr auto Click = SoundId::UiBrightClick, Toggle = SoundId::UiVeryBrightClick;
    const struct {
        const char* path;
        std::vector<SoundId> heard;
    } presses[] = {
        {"SettingsButton", {Click, Show}},
        {"SettingsScreen/Window/Vibration", {Click}},
        {"SettingsScreen/Window/Sounds", {}},  // its own click is muted with the rest
        {"SettingsScreen/Window/Sounds", {Click}},
        {"SettingsScreen/Window/CloseButton", {Hide}},
        {"PrestigeButton", {Show}},
        {"PrestigeScreen/Window/CloseButton", {Hide}},
        {"MapButton", {Click, Show}},
        {"LevelsMapScreen/CloseButton", {Hide}},
        {"MobsToggle", {Toggle}},
        {"MobsToggle", {Toggle}},
        {"MobsToggle", {Toggle}},
        {"AbilitiesToggle", {Toggle, Toggle}},  // one goes off, the other on
        {"AbilitiesPanel/CloseButton", {Toggle, Click}},
        {"Gems", {Click, Toggle}},  // the counter opens the bank
    };
    Start();
    // The presses form one walk through the interface. The third press on MobsToggle leaves its
    // panel open, for instance, so that the next toggle has one to close and two sounds are heard.
    for (const auto& press : presses) {
        EXPECT_THAT(HeardPressing(press.path), UnorderedElementsAreArray(press.heard)) << press.path;
    }

    Start([](SaveData& save) {
        SkipStory(save);
        // Comes after SkipStory so that the list is empty whatever that has put there, which
        // leaves the toggle locked.
        save.OpenedControlItems.clear();
    });
    EXPECT_THAT(HeardPressing("PassivesToggle"), testing::IsEmpty()) << "locked";
}

TEST_F(UiSoundsTest, AFailedPaymentInGemsSoundsAnErrorAndSaysSoAtItsButton) {
    // Each case names the button that asks for gems, an optional change to the save, and the way
    // to bring the button on screen.
    const struct {
        const char* button;
        std::function<void(SaveData&)> edit;
        std::function<void()> open;
    } cases[] = {
        {"UnlockArea/Unlock", {}, [this] { Press("PassivesToggle"); }},
        {"AutoTapScreen/Window/Body/GemsButton", {}, [] { Ui().ChangeActiveScreen(UiScreenType::AutoTap); }},
        {"OfflineRewardScreen/Window/Body/GemsButton",
         [this](SaveData& save) {
             // An hour away at a profit of 100 per second gives the screen a reward to offer. It
             // opens by itself, so this case has nothing to do to open it.
             save.LastSessionTimeUtc = options.Clock - FromSeconds(3600);
             save.LongTermAverageProfitPerSecond = 100;
         },
         [] {}},
        {"X2ProfitScreen/Window/Body/GemsButton",
         [](SaveData& save) {
             save.Openables = {{300, true}};
         },
         [this] { Press("X2ProfitWidget"); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.button);
        Start([&](SaveData& save) {
            SkipStory(save);
            // Cases without an edit hold an empty function, and calling that would throw.
            if (test.edit) test.edit(save);
        });
        test.open();
        play->Wait(test.button);
        // Lets the sounds of opening pass before the tap.
        play->Run(0.6);
        // Listens only briefly, because the message has to be still near the button for the checks
        // below.
        EXPECT_THAT(HeardFrom([&] { play->Tap(test.button); }, 0.2), testing::ElementsAre(SoundId::UiError));
        const GameObject* announcer = playtest::TryPick("NotEnoughGems", playtest::WhyInvisible);
        // Ends the test here when there is no message, since the pointer is used next.
        ASSERT_TRUE(announcer) << "Nothing says that the gems are short";
        const GameObject& button = playtest::Pick(test.button, playtest::WhyInvisible);
        const Vector2 offset = playtest::CenterOnScreen(*announcer) - playtest::CenterOnScreen(button);
        EXPECT_NEAR(offset.x, 0, 1);
        // Allows five percent of the screen height, 54 of 1080 for example, for the rise so far.
        EXPECT_NEAR(offset.y, 0, 0.05 * Screen::Size().y) << "It has only begun to rise";
        // By now, 0.7 seconds after the tap, the message must be gone, while the button can still
        // be tapped.
        play->Run(0.5);
        play->ExpectHidden("NotEnoughGems");
        EXPECT_TRUE(play->CanTap(test.button)) << "The offer stays";
        EXPECT_EQ(Runtime().HardCurrency(), 0);
    }
}

}  // namespace
}  // namespace game
