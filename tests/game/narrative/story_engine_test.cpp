/*
 * Checks the story engine with small stories written as YAML: refused content, the hold of a
 * sequence on gameplay and saving, the change of period, the quest tracker and gifts. Tell parses
 * a story, hangs it into the gameplay scene, empties the record and starts it through a system
 * list of the test's own; the game's frames then carry it on. The tests change currency or upgrade
 * levels, let time pass and read the record and the screen. A gift moves on only if ScheduleGifts
 * has been called after Tell.
 */
#include "engine/scene/behaviour.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "game/data/gameplay_scene_data.h"
#include "game/game_test.h"
#include "game/narrative/gifts/narrative_gift.h"
#include "game/narrative/narrative_data.h"
#include "game/narrative/narrative_system.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A gift needs some content. The label is the text that the test of the opened gift looks for on
// the screen.
class SnackItem final : public BaseGiftItemData {
    std::string GetLabel() const override { return "Snack"; }
};
// Registers the type under its name, so that the YAML in TellOfAGift can use SnackItem as a key.
REGISTER_COMPONENT(SnackItem);

/// Runs the gift routine in every frame, as a story with gifts would.
struct GiftRoutine final : Behaviour {
    void Update() override { UpdateGifts(*System->Story()); }
    // Not owned: it points into the fixture's `systems` and has to be set before the first Update.
    const NarrativeSystem* System = nullptr;
};

/// The real game, with a story of the test's own in place of the shipped one.
struct StoryEngineTest : GameTest {
    void SetUp() override { Boot(SkipStory); }

    void TearDown() override {
        // The list was built on the world of the running game, so it has to go before the base
        // class takes that game down.
        systems.reset();
        GameTest::TearDown();
    }

    static NarrativeProgress& Story() { return Progress().NarrativeProgress; }

    /// `periods` are the children of the story's root, and begin on line 4.
    void Tell(const std::string& periods) {
        const Content text(ParseYaml("name: Tale\nNarrativeData:\nchildren:" + periods, "Tale.yaml", {}));
        auto& scene = *Scenes::FindComponent<GameplaySceneData>();
        // The scene must hold the new story before Init below, which starts it.
        scene.Narrative = text.As<Template>().Instantiate<NarrativeData>(scene.Object());
        // SkipStory has filled the record. Without this, steps of the new story that share an id
        // with a shipped one would count as seen.
        Story() = {};
        // The level's own system goes on to run the story. This one only starts it.
        systems.emplace(World(), "Story").Add<NarrativeSystem>();
        // Init needs the services, so they are injected first.
        Host().Inject(*systems);
        systems->Init();
    }

    // Call it after Tell. Tell puts a new list into `systems`, and the routine keeps a pointer
    // into the old one.
    void ScheduleGifts() { Host().Object().AddComponent<GiftRoutine>().System = systems->Find<NarrativeSystem>(); }

    void TellOfAGift(bool isFree) {
        // Both quests watch the same currency: 100 completes BuyMobs, 200 completes CollectSoft.
        // The start of BuyMobs brings in the gift, and the completion of CollectSoft starts the
        // sequence that hands it over. The doubled braces are for fmt, which turns them into
        // single ones.
        Tell(fmt::format(R"(
- name: Day
  NarrativePeriod: {{Id: LevelMain}}
  children:
    - {{name: Part, CollectCurrencyQuest: {{Id: BuyMobs, CurrencyType: Hard, Value: 100}}, GameStartedTrigger: }}
    - {{name: Part, CollectCurrencyQuest: {{Id: CollectSoft, CurrencyType: Hard, Value: 200}}, GameStartedTrigger: }}
    - name: Gift
      NarrativeGift: {{Id: donut_gift, IsFree: {}}}
      QuestStartedTrigger: {{QuestId: BuyMobs}}
      SnackItem: [{{GiftItemSprite: 🍩}}, {{GiftItemSprite: 🥛}}]
    - name: Sequence
      NarrativeSequence: {{Id: Intro}}
      QuestCompletedTrigger: {{QuestId: CollectSoft}}
      GiftAction: {{giftId: donut_gift}})",
                         isFree));
    }

    // Empty until Tell. Being optional, it can be replaced by another Tell and dropped early in
    // TearDown.
    std::optional<ecs::SystemList> systems;
};

TEST_F(StoryEngineTest, BadContentIsRefusedWithItsPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"{name: Part, NarrativeSequence: {Id: Intro}, GiftAction: {giftId: milk_gift}}",
         "Sequence with gift must have a quest completed trigger. Sequence id: Intro"},
        {"{name: Part, NarrativeSequence: {Id: ShowHud}}", "Sequence must have an action. Sequence id: ShowHud"},
        {"{name: Part, DummyQuest: [{Id: BuyMobs}, {Id: BuyMobs}]}", "expected one quest BuyMobs"},
    };
    for (const auto& [content, message] : cases) {
        const std::string period = "\n- name: Day\n  NarrativePeriod: {Id: LevelMain}\n  children: [" + content + "]";
        EXPECT_THAT(ErrorOf([&] { Tell(period); }), testing::AllOf(HasSubstr("Tale.yaml:6"), HasSubstr(message)));
    }
}

TEST_F(StoryEngineTest, ASequenceHoldsGameplayAndSavingUntilItsLastActionIsDone) {
    // The first action sits one level deeper than the others, so actions have to be found at depth
    // and still run in order: show the screen, wait, pass through four short actions, hide the
    // screen.
    Tell(R"(
- name: Day
  NarrativePeriod: {Id: LevelMain}
  children:
    - name: Sequence
      NarrativeSequence: {Id: Intro}
      children:
        - name: Nested
          children: [{name: Part, TransitionScreenAction: {ScreenType: DayTransition, NeedShow: true}}]
        - name: WaitForSecondsAction
          WaitForSecondsAction: {WaitTime: 2}
        - {name: Part, WaitForCameraAction: , ChangeHeroSpawnAction: , ChangeCameraTargetAction: , NotificationAction: }
        - name: TransitionScreenAction
          TransitionScreenAction: {ScreenType: DayTransition}
    - {name: Part, NarrativeSequence: {Id: ShowHud}, DummyTrigger: , NotificationAction: })");
    // The wait lasts 2 seconds, so at 1.9 the sequence is still running, and at 2.9 it is over.
    play->Run(1.9);
    play->ExpectText("DayTransitionScreen", "Day 1");
    EXPECT_EQ(Runtime().GameplayState, GameplayState::NarrativeSequence);
    EXPECT_FALSE(Runtime().IsSaveProgressAvailable);

    play->Run(1);
    play->ExpectHidden("DayTransitionScreen");
    EXPECT_EQ(Runtime().GameplayState, GameplayState::MainGameplay);
    EXPECT_TRUE(Runtime().IsSaveProgressAvailable);
    // The exact match also shows that ShowHud, held by its DummyTrigger, has not run.
    EXPECT_THAT(Story().CompletedSequencesIds, ElementsAre(SequenceId::Intro));
    EXPECT_THAT(play->Device().OnlineAnalytics().Events,
                testing::Contains(testing::Field(&platform::RecordedEvent::Name, "sequence_complete_Intro")));
}

TEST_F(StoryEngineTest, ANewPeriodStartsWithAnEmptyRecord) {
    Tell(R"(
- name: Day
  NarrativePeriod: {Id: LevelMain}
  children:
    - {name: Part, PrestigeQuest: {Id: Prestige2}, GameStartedTrigger: }
    - {name: Part, NarrativeSequence: {Id: Intro}, NotificationAction: , ChangePeriodAction: {PeriodId: None}}
- name: Day
  NarrativePeriod: {Id: None}
  children:
    - {name: Part, NarrativeSequence: {Id: ShowHud}, TransitionScreenAction: {ScreenType: DayTransition, NeedShow: true}})");
    play->Run(1);
    play->ExpectText("DayTransitionScreen", "Day 2");
    // Intro was completed too, but in the first period. The change of period emptied the record,
    // so just the second period's sequence is left.
    EXPECT_THAT(Story().CompletedSequencesIds, ElementsAre(SequenceId::ShowHud));
    EXPECT_THAT(Story().CompletedQuestsIds, IsEmpty());
    EXPECT_TRUE(Runtime().IsSaveProgressAvailable);
}

TEST_F(StoryEngineTest, TheTrackerShowsLinearQuestsOneAtATime) {
    // Set before Tell, so that the quest starts one level below its LevelFrom.
    Runtime().UpgradeLevels[UpgradeType::MobSpeed] = 2;
    Tell(R"(
- name: Day
  NarrativePeriod: {Id: LevelMain}
  children:
    - {name: Part, DummyQuest: {Id: BuyTornado, HudText: quest.buytornado}, GameStartedTrigger: }
    - name: UpgradeQuest
      UpgradeQuest: {Id: BuyMobs, UpgradeType: MobSpeed, LevelFrom: 3, LevelTo: 5, HudText: ui.max, IsLinear: true}
      GameStartedTrigger:
    - name: UpgradeFromListQuest
      UpgradeFromListQuest:
        {Id: BuyAutoTap, UpgradeTypes: [MobSpeed, MobSpeed], LevelsSum: 12, HudText: ui.max, IsLinear: true}
      GameStartedTrigger:)");
    play->Run(1);
    // Levels 3 to 5 count inclusively, which makes 3 steps. Level 2 is none of them, and level 5
    // is the third. The DummyQuest is not linear and does not show up here.
    play->ExpectText("QuestTracker", "0/3");
    Runtime().UpgradeLevels[UpgradeType::MobSpeed] = 5;
    play->Run(1);
    play->ExpectText("QuestTracker", "3/3");
    play->ExpectVisible("QuestTracker/Quest/Card/Check");
    play->Run(1);
    // The finished quest has made room for the next. Its list names MobSpeed twice, so level 5
    // counts as 5 + 5 = 10 of 12.
    play->ExpectText("QuestTracker", "10/12");
}

TEST_F(StoryEngineTest, AGiftIsCountedUpToOpenedAndRecorded) {
    TellOfAGift(true);
    ScheduleGifts();
    Runtime().SetHardCurrency(100);
    play->Run(2);
    // 100 completes BuyMobs but not CollectSoft, so one of the two quests counts.
    EXPECT_EQ(Story().CurrentGiftProgressData.CurrentCount, 1);
    EXPECT_EQ(Story().CurrentGiftProgressData.TotalCount, 2);

    Runtime().SetHardCurrency(200);
    play->Run(6);
    // A free gift offers no way to skip it, unlike the paid one in the next test.
    play->ExpectHidden("DayCompletedScreen/SkipButton");
    play->Tap("DayCompletedScreen/OpenButton");
    play->Run(3);
    play->ExpectText("DayCompletedScreen", "Snack");
    play->Tap("DayCompletedScreen/ContinueButton");
    play->Run(1);
    EXPECT_THAT(Story().ClaimedGiftsIds, testing::SizeIs(1));
    EXPECT_THAT(Story().CompletedSequencesIds, ElementsAre(SequenceId::Intro));
}

TEST_F(StoryEngineTest, APaidGiftCanBeSkippedAfterAWhile) {
    play->Run(2);
    TellOfAGift(false);
    ScheduleGifts();
    // Gives the gift routine some frames with the quests still open, before one step to 200
    // completes both.
    play->Run(0.1);
    Runtime().SetHardCurrency(200);
    play->Run(3);
    // After 3 seconds the button must not react yet; after 5 it must.
    EXPECT_FALSE(play->CanTap("DayCompletedScreen/SkipButton"));
    play->Run(2);
    play->Tap("DayCompletedScreen/SkipButton");
    play->Run(1);
    EXPECT_THAT(Story().SkippedGiftsIds, testing::SizeIs(1));
    // A skipped gift has to end the GiftAction just as an opened one does, or the sequence would
    // hold the game.
    EXPECT_THAT(Story().CompletedSequencesIds, ElementsAre(SequenceId::Intro));
}

TEST_F(StoryEngineTest, AGiftActionWithoutAGiftIsDoneAtOnce) {
    // ScheduleGifts is left out on purpose of the case: with no routine to bring the gift up, the
    // action must not wait for it.
    TellOfAGift(true);
    Runtime().SetHardCurrency(200);
    play->Run(3);
    EXPECT_THAT(Story().CompletedSequencesIds, ElementsAre(SequenceId::Intro));
}

}  // namespace
}  // namespace game
