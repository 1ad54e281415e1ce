/*
 * Starts, restarts and steers the game for the tests built on it. Both ways to boot end in
 * AwaitLevel, so a test begins with a level that is running. The options live as long as the test
 * and carry the data folder and the clock from one run to the next.
 */
#include "game/game_test.h"

#include "game/core/game_controller.h"
#include "game/data/level_requests.h"
#include "game/save/save_data_service.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {

void GameTest::Boot() {
    if (play) {
        // The next run goes on from the time at which this one ends, so time skipped in a test
        // still counts after a restart.
        options.Clock = play->Clock().UtcNow();
        play->Quit();
    }
    play.emplace(options);
    AwaitLevel();
}

void GameTest::Boot(const std::function<void(SaveData&)>& edit) {
    play.reset();
    {
        // Writing a record takes an engine, but not a game that has started.
        const playtest::Playtest writer(options);
        // Declared after the engine and therefore destroyed before it. Both are gone when the
        // block ends, ahead of the real start.
        SaveDataService files;
        SaveData saveData = files.CreateSaveData();
        edit(saveData);
        files.Save(saveData);
    }
    // No run is left at this point, so this goes straight to the start and reads the record just
    // written.
    Boot();
}

void GameTest::SkipStory(SaveData& saveData) {
    NarrativeProgress& story = saveData.NarrativeProgress;
    story.CurrentNarrativePeriodId = PeriodId::LevelMain;
    story.CompletedSequencesIds = EnumValues<SequenceId>();
    story.CompletedTutorialsIds = EnumValues<TutorialId>();
    story.CompletedQuestsIds = story.ClaimedQuestsIds = {QuestId::PushMobs};
    saveData.OpenedControlItems = {HudElementType::UpgradesPassiveEffects,
                                   HudElementType::UpgradesMobs,
                                   HudElementType::UpgradesAbilities,
                                   HudElementType::QuestPanel,
                                   HudElementType::Bank,
                                   HudElementType::Equipment};
    saveData.IsStartCurrencyWasGiven = true;
}

void GameTest::GoToLevel(int levelIndex) {
    const Ref<GameplayEcsController> leaving = Host();
    World().Post(GoToLevelRequest{levelIndex});
    // The old level keeps running for a while after the request, and AwaitLevel would accept it at
    // once. Its controller has to be gone first.
    ASSERT_TRUE(play->RunUntil([&] { return !leaving; }));
    AwaitLevel();
}

void GameTest::Press(std::string_view path, double seconds) {
    play->Wait(path);
    play->Tap(path);
    play->Run(seconds);
}

GameplayEcsController& GameTest::Host() {
    return *Ref(Scenes::FindComponent<GameplayEcsController>());
}

UiService& GameTest::Ui() {
    return Service<UiService>::Get();
}

HudService& GameTest::Hud() {
    return Service<HudService>::Get();
}

void GameTest::TearDown() {
    if (play && !HasFailure()) play->Quit();
}

void GameTest::AwaitLevel() {
    const bool isRunning = play->RunUntil([] {
        const auto* host = Scenes::FindComponent<GameplayEcsController>();
        return host && host->IsInitied() && Service<GameController>::Get().State() == GameState::Gameplay;
    });
    // An exception ends the whole test, whereas a failed ASSERT in a helper would only leave the
    // helper.
    if (!isRunning) throw std::runtime_error("No level has started");
}

}  // namespace game
