/*
 * Plays a lesson once without a break to count its touches, then replays it with a quit after each
 * possible number of touches and expects that it can still be finished. A Lesson is plain data:
 * which records to erase, what makes it due and what proves that it paid off. The fixture turns
 * this into a boot, a loop of touches and a closing check, using the story helpers of its base
 * class. Earn works on a running game, so it comes after BootBefore, and the Boot behind it starts
 * the game again from the altered state.
 */
#include "game/data/config/levels_economics_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/economy/rewards/rewards_service.h"
#include "game/narrative/shipped_story_test.h"

namespace game {
namespace {

/// What the story teaches about one feature, after the opening.
struct Lesson {
    const char* Name = "";
    std::vector<SequenceId> Sequences;
    std::vector<TutorialId> Tutorials;
    /// Makes it due.
    std::function<void(RuntimeData&, SaveData&)> Earn;
    /// What the player has to tap with no finger to show it: the way back to a purchase, or out of a screen.
    const char* Unprompted = nullptr;
    /// What the player has got from it, beyond having seen its tutorials.
    std::function<bool(const RuntimeData&, const SaveData&)> HasPaidOff = [](auto&, auto&) { return true; };
};

// PrintToStringParamName finds this overload and names the test instances with it, so each Name
// must be unique and valid as part of a test name.
void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << lesson.Name;
}

// Called from inside the Earn lambdas and not while the list is built: Lessons() runs when the
// tests are registered, before a test has booted a game.
const StaticData& Tuning() {
    return Service<GameDataProvider>::Get().StaticData();
}

std::vector<Lesson> Lessons() {
    using enum TutorialId;
    return {
        {.Name = "FirstAbility",
         .Earn =
             [](auto& live, auto& save) {
                 // Its two tutorials have no id.
                 std::erase(save.NarrativeProgress.CompletedTutorialsIds, None);
                 // BootBefore leaves nothing but QuestPanel opened, so the abilities have to be
                 // added here.
                 save.OpenedControlItems.push_back(HudElementType::UpgradesAbilities);
                 // Just the price for level 1, the level that HasPaidOff looks for.
                 live.SetSoftCurrency(Tuning().Upgrades().Item(UpgradeType::BigMobsCount).GetPrice(1).Amount);
             },
         .HasPaidOff = [](auto& live, auto&) { return live.UpgradeLevels.at(UpgradeType::BigMobsCount) == 1; }},
        {.Name = "FreeCash", .Sequences = {SequenceId::OpenX2Profit}, .Tutorials = {FreeCash}},
        {.Name = "PassiveEffects",
         .Sequences = {SequenceId::OpenPassiveEffects},
         .Tutorials = {OpenPassiveProfitMenu, BuyPassiveProfit},
         .Earn = [](auto& live, auto&) { live.SetHardCurrency(1000); },
         .Unprompted = "PassivesToggle",
         .HasPaidOff = [](auto&, auto& save) { return save.OpenedPassiveUpgrades.size() == 1; }},
        {.Name = "PiggyBank",
         .Tutorials = {TapOnPiggyBank},
         .Earn =
             [](auto& live, auto& save) {
                 live.UpgradeLevels[UpgradeType::ProfitGeneratorBuilding] = 1;
                 save.NarrativeProgress.CompletedQuestsIds.push_back(QuestId::BuyPiggyBank);
             }},
        {.Name = "NextLevel",
         .Sequences = {SequenceId::OpenLevelsMap},
         .Tutorials = {OpenLevelsMap, BuyNextLevel},
         .Earn = [](auto& live, auto&) { live.SetSoftCurrency(Tuning().LevelsEconomics().Levels[1].UnlockPrice); },
         .HasPaidOff = [](auto&, auto& save) { return save.LevelIndex == 1; }},
        {.Name = "Equipment",
         .Sequences = {SequenceId::OpenEquipment},
         .Tutorials = {GetRewardChest, OpenRewardChest, OpenEquipmentMenu, SelectEquipItem, EquippedItem},
         .Earn = [](auto&, auto&) { Service<RewardsService>::Get().AddRewardChest(RewardChestType::Wood); },
         .Unprompted = "RewardChestScreen/ContinueButton"},
        {.Name = "Prestige",
         .Tutorials = {OpenPrestige, BuyPrestige},
         .Earn =
             [](auto& live, auto&) {
                 const UpgradeData& profit = Tuning().Upgrades().Item(UpgradeType::MobProfit);
                 // With 10 levels in the table this sets 9, the last one when counting from 0.
                 live.UpgradeLevels[UpgradeType::MobProfit] = profit.GetLevelsCount() - 1;
             },
         .Unprompted = "PrestigeButton",
         .HasPaidOff = [](auto&, auto& save) { return save.PrestigeLevel == 1; }},
    };
}

class LongInterruptedTutorialTest : public ShippedStoryTest, public testing::WithParamInterface<Lesson> {
protected:
    // Seconds of play after which TouchNext gives up, so that a stuck lesson ends in a failed
    // assertion and not in an endless loop.
    static constexpr double Patience = 300;

    void BootBeforeLesson() {
        BootBefore(GetParam().Sequences, GetParam().Tutorials);
        if (GetParam().Earn) GetParam().Earn(Runtime(), Progress());
        Boot();
    }

    bool IsLearnt() const {
        // With no tutorials listed, as in FirstAbility, all_of is true and HasPaidOff alone
        // decides.
        return std::ranges::all_of(GetParam().Tutorials, IsDone) && GetParam().HasPaidOff(Runtime(), Progress());
    }

    /// Waits until there is something to touch, and touches it. False when the lesson is over, or the player is stuck.
    bool TouchNext() {
        const char* unprompted = GetParam().Unprompted;
        for (int idle = 0; play->Elapsed() < Patience; ++idle) {
            play->Run(Pause);
            if (IsLearnt()) return false;
            if (DoAsAsked()) return true;
            // The passes with idle 0 to 3 just wait. The tap without a prompt comes in the fifth
            // pass at the earliest, after 5 * 0.8 = 4 seconds, so a prompt that is merely late
            // goes first.
            if (idle < 4 || !unprompted || !play->CanTap(unprompted)) continue;
            play->Tap(unprompted);
            return true;
        }
        return false;
    }

    void FinishAndExpectFreedom() {
        while (TouchNext()) {
        }
        // TouchNext also returns false when time runs out, so the end of the loop proves nothing
        // yet.
        ASSERT_TRUE(IsLearnt());

        // Another start shows that the lesson is kept in the save and does not begin again.
        Boot();
        for (int i = 0; i < 5 || Story().ActiveSequence; ++i) FollowTheFinger();
        EXPECT_TRUE(IsLearnt());
        EXPECT_TRUE(Runtime().IsSaveProgressAvailable);
        EXPECT_TRUE(play->CanTap("MobsToggle"));
    }
};

TEST_P(LongInterruptedTutorialTest, ALessonCanBeFinishedAfterQuittingAtAnyStep) {
    BootBeforeLesson();
    int touches = 0;
    while (TouchNext()) ++touches;
    ASSERT_TRUE(IsLearnt());
    ASSERT_GT(touches, 0);

    // Quits before the first touch, after the last and at each point between: 3 touches give 4
    // points and, with two delays, 8 runs. HasFailure is asked because a failed ASSERT in a helper
    // leaves that helper alone, not this loop.
    for (int quitAt = 0; quitAt <= touches && !HasFailure(); ++quitAt) {
        // In the frame of the touch, and again once the next prompt is up.
        for (const double delay : {0.0, 3.0}) {
            SCOPED_TRACE(fmt::format("{} s after touch {}", delay, quitAt));
            BootBeforeLesson();
            for (int i = 0; i < quitAt; ++i) TouchNext();
            play->Run(delay);
            Boot();
            FinishAndExpectFreedom();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, LongInterruptedTutorialTest, testing::ValuesIn(Lessons()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
