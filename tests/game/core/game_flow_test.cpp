/*
 * Plays the course of the whole game: starting, changing levels, saving, pausing and switching
 * gameplay states. Most tests boot with the story skipped, post requests into the world or call a
 * service, let frames run, and then compare the loaded scenes, the log and the save. Requests take
 * effect when frames run, so a test that posts them itself must advance the game before it looks.
 */
#include "game/core/game_controller.h"
#include "game/data/config/economics_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/level_requests.h"
#include "game/game_test.h"
#include "game/save/save_data_service.h"
#include "game/screens/title/title_screen.h"
#include "game/ui/framework/hud_element.h"
#include "playtest/sight.h"

namespace game {
namespace {

using GameFlowTest = GameTest;

// Loads the save through the service, so tests see what was stored and not the progress in memory.
SaveData Stored() {
    return Service<SaveDataService>::Get().Load();
}

/// The lines after the first `skipped` that begin with `start`.
std::vector<std::string> LoggedSince(const playtest::RunLog& log, size_t skipped, std::string_view start) {
    // Works on a copy of the lines. `skipped` is a line count taken earlier from the same log, so
    // it cannot exceed the present one.
    std::vector<std::string> lines = log.Lines();
    lines.erase(lines.begin(), lines.begin() + static_cast<ptrdiff_t>(skipped));
    std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(start); });
    return lines;
}

// Before the first level, a player sees a plain frame (which a phone's own start screen covers), then the title.
TEST_F(GameFlowTest, NothingButTheTitleShowsBeforeTheFirstLevel) {
    // The run is started here and stepped by single frames, so that every frame before the first
    // level can be looked at.
    play.emplace(options);
    std::vector<const GameObject*> others;
    for (const UiScreen* screen : Scenes::FindComponents<UiScreen>(Include::Inactive))
        if (!dynamic_cast<const TitleScreen*>(screen)) others.push_back(&screen->Object());
    for (const HudElement* element : Scenes::FindComponents<HudElement>(Include::Inactive))
        others.push_back(&element->Object());
    // Guards the loop below, which would prove nothing if the search found no objects.
    ASSERT_GT(others.size(), 40u);

    bool wasTitleSeen = false;
    // The gameplay controller arrives with the first level, which ends the wait.
    while (!Scenes::FindComponent<GameplayEcsController>()) {
        for (const GameObject* other : others)
            ASSERT_TRUE(playtest::WhyInvisible(*other)) << other->Path() << " shows after " << play->Elapsed() << " s";
        wasTitleSeen = wasTitleSeen || play->IsVisible("TitleScreen");
        play->RunFrames(1);
    }
    EXPECT_TRUE(wasTitleSeen);
}

TEST_F(GameFlowTest, FiftyLevelChangesEachSaveUnloadAndReload) {
    Boot(SkipStory);
    // The target runs 1, 2, 3, 4, 0 and round again, so each change leads to another level and
    // each level is entered ten times. The money differs every time, so an old save cannot pass
    // for a new one.
    for (int change = 1; change <= 50; ++change) {
        Runtime().SetHardCurrency(change);
        GoToLevel(change % 5);

        // One scene stays loaded beside the level. A third would mean that the old level was not
        // unloaded.
        ASSERT_EQ(Scenes::Loaded().size(), 2u);
        ASSERT_EQ(Scenes::Loaded().back()->Name(), fmt::format("Level{}", change % 5 + 1));
        ASSERT_EQ(Stored().LevelIndex, change % 5);
        ASSERT_EQ(Stored().Currencies[1].Amount, change);
    }
}

TEST_F(GameFlowTest, TheFirstRequestOfAFrameCountsAndTheFirstLevelResetsTheMoney) {
    Boot(SkipStory);
    Runtime().SetSoftCurrency(1e9);
    // Posted before GoToLevel asks for level 0, so index 2 must win, and the money must survive
    // the change.
    World().Post(GoToLevelRequest{2});
    GoToLevel(0);
    EXPECT_EQ(Progress().LevelIndex, 2);
    EXPECT_GE(Runtime().SoftCurrency(), 1e9);

    // Now the first level is the sole request, and entering it sets the stored money back to the
    // starting amount.
    GoToLevel(0);
    EXPECT_EQ(Stored().Currencies[0].Amount, Config().Economics().StartCurrencyAfterPrestige);
}

TEST_F(GameFlowTest, ARemoteFilePicksTheUpgradeScheme) {
    // The file has to be there before Boot, since the scheme is chosen while the game starts.
    data.Write("RemoteConfig.json", R"({"upgrade_scheme": 0})");
    Boot(SkipStory);

    EXPECT_EQ(&Config().Upgrades(), Resources::Get<UpgradesData>("Data/Upgrades/Scheme0").get());
}

TEST_F(GameFlowTest, ALevelChangeAskedForDuringAnotherFollowsIt) {
    Boot(SkipStory);
    World().Post(GoToLevelRequest{1});
    // Five frames leave the first change still under way when the second is asked for.
    play->RunFrames(5);
    World().Post(GoToLevelRequest{3});
    play->Run(4);

    // Level names count from 1, so index 3 is Level4. The hidden curtain shows that the last
    // change has finished as well.
    EXPECT_EQ(Scenes::Loaded().back()->Name(), "Level4");
    play->ExpectHidden("Fade/Curtain");
}

TEST_F(GameFlowTest, EachSecondIsCountedOnceHoweverOftenTheAppIsPaused) {
    Boot(SkipStory);
    // Three stretches of 10 seconds make 30. Adding the whole time so far at each pause would give
    // 10 + 20 + 30 = 60.
    for (int pause = 0; pause < 3; ++pause) {
        play->Run(10);
        play->Pause();
        play->Resume();
    }
    EXPECT_NEAR(Stored().LastSessionLevelPlayedTime, play->Elapsed(), 0.1);
    EXPECT_NEAR(Progress().LevelPlayedTime(), play->Elapsed(), 0.1);
}

TEST_F(GameFlowTest, TheLastWriteIsConsistentWhileSavingIsSuspended) {
    Boot(SkipStory);
    Runtime().IsSaveProgressAvailable = false;
    // The quest and the money change while saving is off. After the second Boot both must be back,
    // since one without the other would be a state that never existed.
    Progress().NarrativeProgress.ClaimedQuestsIds.push_back(QuestId::BuyMobs);
    Runtime().SetHardCurrency(77);

    Boot();
    EXPECT_THAT(Progress().NarrativeProgress.ClaimedQuestsIds, testing::Contains(QuestId::BuyMobs));
    EXPECT_EQ(Runtime().HardCurrency(), 77);
}

TEST_F(GameFlowTest, EachGameplayStateAskedForInAFrameIsLoggedAndTheLastHolds) {
    using enum GameplayState;
    const std::vector<GameplayState> cases[] = {
        {NarrativeSequence},
        {NarrativeSequence, LevelFinished},
        {LevelFinished, NoInternet, MainGameplay},
    };
    Boot(SkipStory);
    // The cases share one game, so each starts in the state that the one before left. The third
    // asks first for LevelFinished, which already holds, and that is logged as well.
    for (const auto& requests : cases) {
        SCOPED_TRACE(requests.size());
        const size_t before = play->Log().Lines().size();
        for (const GameplayState state : requests) World().Post(ChangeGameplayStateRequest{state});
        play->RunFrames();

        std::vector<std::string> changes;
        for (const GameplayState state : requests)
            changes.push_back(fmt::format("Gameplay state changed to {}", state));
        EXPECT_EQ(LoggedSince(play->Log(), before, "Gameplay state changed"), changes);
        EXPECT_EQ(Runtime().GameplayState, requests.back());
        // Requests must be gone after their frame, or the next one would carry them out again.
        EXPECT_TRUE(All<ChangeGameplayStateRequest>().IsEmpty());
    }
}

TEST_F(GameFlowTest, NoGameplayStateIsRefusedWithItsName) {
    Boot(SkipStory);
    World().Post(ChangeGameplayStateRequest{GameplayState::None});

    EXPECT_EQ(ErrorOf([&] { play->RunFrames(); }), "Invalid next state: None");
    // The refusal comes before the state is touched, so the game stays where it was.
    EXPECT_EQ(Runtime().GameplayState, GameplayState::MainGameplay);
}

TEST_F(GameFlowTest, AStoredLevelThatDoesNotExistBecomesTheLastOne) {
    // Index 99 is past the end and is brought down to the last of the five levels.
    Boot([](SaveData& saveData) { saveData.LevelIndex = 99; });
    EXPECT_EQ(Scenes::Loaded().back()->Name(), "Level5");
}

TEST_F(GameFlowTest, TheLevelsHubLeadsToTheChosenLevel) {
    Boot(SkipStory);
    Service<GameController>::Get().ChangeGameState({GameState::LevelsHub});
    play->Run(2);

    GameObject& third = *Scenes::FindObject("LevelsHub")->Find("Levels")->Children().at(2);
    // The new name is unlike any other in the scene, so the text check and the tap find this very
    // button. Index 2 is the third level.
    third.SetName("Chosen");
    play->ExpectText("Chosen", "Level3");
    play->Tap("Chosen");
    play->Run(1);
    EXPECT_EQ(Scenes::Loaded().size(), 2u);
    EXPECT_EQ(Scenes::Loaded().back()->Name(), "Level3");
}

}  // namespace
}  // namespace game
