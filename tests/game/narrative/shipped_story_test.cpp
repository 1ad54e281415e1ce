/*
 * Plays the shipped story by its on-screen prompts and checks that the player does not get stuck,
 * that purchases and rewards work out, and that quests and texts are complete. For a single
 * tutorial, BootBefore starts a game past the opening with the named steps unseen, the test makes
 * them due, and FollowUntil touches what the screen asks for until the tutorial is on record.
 * Story(), Progress() and Runtime() give access to the state of the game, and a plain Boot()
 * stands for quitting and coming back.
 */
#include "game/narrative/shipped_story_test.h"

#include "engine/assets/localization.h"
#include "engine/ui/canvas.h"
#include "game/bridge/helpers/collections.h"
#include "game/data/config/levels_economics_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/economy/rewards/rewards_service.h"
#include "game/narrative/narrative_data.h"
#include "game/narrative/quests/quest.h"
#include "game/narrative/sequences/actions.h"
#include "game/narrative/tutorials/tutorial.h"
#include "playtest/players.h"

namespace game {
namespace {

TEST_F(ShippedStoryTest, TheOpeningCanBeFinishedAfterQuittingAtAnyStep) {
    StartAfresh();
    const int steps = FollowUntil(TutorialId::CloseMobMenu);
    // The first run has counted the steps, and after the last one the opening is over, so 12 steps
    // give the quit points 1 to 11. If that run got stuck, HasFailure keeps the loop from
    // starting.
    for (int quitAt = 1; quitAt < steps && !HasFailure(); ++quitAt) {
        SCOPED_TRACE(quitAt);
        StartAfresh();
        for (int i = 0; i < quitAt; ++i) FollowTheFinger();
        Boot();
        FollowUntil(TutorialId::CloseMobMenu);
        ExpectFreeToPlay();
    }
}

TEST_F(ShippedStoryTest, StrayTouchesDoNotGetThePlayerStuck) {
    // The option itself is the loop variable, so the boot in each round gets the new seed.
    for (options.Seed = 1; options.Seed <= 4; ++options.Seed) {
        SCOPED_TRACE(options.Seed);
        StartAfresh();
        for (int i = 0; i < 150 && Runtime().MobsCount == 0; ++i) {
            playtest::Monkey(*play, 2);
            FollowTheFinger();
        }
        EXPECT_GT(Runtime().MobsCount, 0);
    }
}

TEST_F(ShippedStoryTest, TheFirstCrowdPaysForTheFirstPurchasesInTheSlowScheme) {
    // Must be set before StartAfresh, since the value has to be on the device when the game boots.
    options.PrepareDevice = [](platform::HeadlessDevice& device) {
        device.RemoteValues().Server["upgrade_scheme"] = 0;
    };
    StartAfresh();
    FollowUntil(TutorialId::BuyMob);
    play->Run(1);
    // A purchase tutorial is not active while its price cannot be paid, as the next test shows.
    // BuySpawn being active therefore means that enough money is left after the first mob.
    EXPECT_EQ(Story().ActiveTutorial->Id, TutorialId::BuySpawn);
}

TEST_F(ShippedStoryTest, APurchaseThatCannotBeAffordedDoesNotLockTheScreen) {
    BootBefore({}, {TutorialId::BuyMob});
    FollowUntil(TutorialId::OpenMobMenu);
    play->Run(1);
    // The money for the mob is still lacking, so the tutorial has to wait and leave the close
    // button free.
    EXPECT_FALSE(Story().ActiveTutorial);
    EXPECT_TRUE(play->CanTap("MobsPanel/CloseButton"));

    Runtime().SetSoftCurrency(1e9);
    play->Run(1);
    // Once the mob can be paid for, the tutorial takes hold and the panel cannot be closed before
    // the purchase.
    EXPECT_FALSE(play->CanTap("MobsPanel/CloseButton"));
    FollowUntil(TutorialId::BuyMob);
}

TEST_F(ShippedStoryTest, ALevelChangeLeavesNoSequenceOrTutorialBehind) {
    BootBefore({SequenceId::OpenPassiveEffects}, {TutorialId::OpenPassiveProfitMenu, TutorialId::BuyPassiveProfit});
    // Waits for the dialogue, so that the level change cuts into a running sequence that is
    // holding back saving.
    play->Wait("DialogBubble/Bubble");
    ASSERT_FALSE(Runtime().IsSaveProgressAvailable);
    GoToLevel(1);
    EXPECT_TRUE(Runtime().IsSaveProgressAvailable);
    EXPECT_FALSE(Story().ActiveSequence);

    while (!Story().ActiveTutorial && play->Elapsed() < 60) FollowTheFinger();
    // The second change cuts into a tutorial instead of a sequence. Passive effects must still be
    // teachable after both.
    GoToLevel(0);
    Runtime().SetHardCurrency(1000);
    FollowUntil(TutorialId::BuyPassiveProfit);
    EXPECT_THAT(Progress().OpenedPassiveUpgrades, testing::SizeIs(1));
    EXPECT_EQ(Scenes::FindObject("PassivesToggle")->GetComponent<Canvas>(), nullptr);
}

TEST_F(ShippedStoryTest, TheFirstChestLeadsToWearingItsItem) {
    BootBefore({SequenceId::OpenEquipment},
               {TutorialId::GetRewardChest, TutorialId::OpenRewardChest, TutorialId::OpenEquipmentMenu,
                TutorialId::SelectEquipItem, TutorialId::EquippedItem});
    Service<RewardsService>::Get().AddRewardChest(RewardChestType::Wood);
    FollowUntil(TutorialId::OpenRewardChest);
    play->Run(2);
    // No finger points to this button, so the test has to tap it itself.
    play->Tap("RewardChestScreen/ContinueButton");
    FollowUntil(TutorialId::SelectEquipItem);
    // Quits between selecting the item and wearing it; the last tutorial has to come up again from
    // the save.
    Boot();
    FollowUntil(TutorialId::EquippedItem);
}

TEST_F(ShippedStoryTest, TheFingerLeadsToFreeCash) {
    BootBefore({SequenceId::OpenX2Profit}, {TutorialId::FreeCash});
    while (!Contains(Story().CompletedSequencesIds, SequenceId::OpenX2Profit) && play->Elapsed() < 60)
        FollowTheFinger();
    play->Wait("X2ProfitWidget");
    // Nothing in the test makes this tutorial due, so it gets a long limit to come up by itself.
    ASSERT_TRUE(play->RunUntil([] { return bool(Story().ActiveTutorial); }, 900));
    FollowUntil(TutorialId::FreeCash);
    play->ExpectVisible("FreeCashScreen");
}

TEST_F(ShippedStoryTest, TheFingerFindsThePiggyBankOnceThePanelIsClosed) {
    BootBefore({}, {TutorialId::TapOnPiggyBank});
    play->Wait("MobsToggle");
    play->Run(1);
    // Opens the panel before the tutorial is due. The second tap, after the quest is recorded,
    // closes it, and the finger has to appear then.
    play->Tap("MobsToggle");
    Runtime().UpgradeLevels[UpgradeType::ProfitGeneratorBuilding] = 1;
    Story().CompletedQuestsIds.push_back(QuestId::BuyPiggyBank);
    play->Run(2);
    play->Tap("MobsToggle");
    FollowUntil(TutorialId::TapOnPiggyBank);
}

TEST_F(ShippedStoryTest, TheFingerLeadsToTheNextLevel) {
    BootBefore({SequenceId::OpenLevelsMap}, {TutorialId::OpenLevelsMap, TutorialId::BuyNextLevel});
    Runtime().SetSoftCurrency(Config().LevelsEconomics().Levels[1].UnlockPrice);
    FollowUntil(TutorialId::BuyNextLevel);
    // The tutorial can be on record before the level has changed, so the change is waited for.
    EXPECT_TRUE(play->RunUntil([] { return Progress().LevelIndex == 1; }));
}

TEST_F(ShippedStoryTest, TheFingerLeadsToTheFirstPrestige) {
    BootBefore({}, {TutorialId::OpenPrestige, TutorialId::BuyPrestige});
    Runtime().UpgradeLevels[UpgradeType::MobsCount] = 150;
    GoToLevel(0);
    FollowUntil(TutorialId::BuyPrestige);
    EXPECT_TRUE(play->RunUntil([] { return Progress().PrestigeLevel == 1; }));
}

TEST_F(ShippedStoryTest, ARewardIsPaidOnceAcrossLevelsAndRuns) {
    BootBefore({}, {});
    const auto openQuests = [this] {
        play->Run(1);
        play->Tap("QuestsToggle");
        play->Run(0.5);
    };
    play->Run(1);
    // BootBefore sets MobsCount to 30, which completes this quest without a purchase.
    ASSERT_TRUE(Story().IsCompleted(QuestId::BuyMobs));
    GoToLevel(1);
    Boot();
    openQuests();
    play->ExpectHidden("BuyBigMobs/Claim");

    const auto quest = std::ranges::find(Story().ActiveQuests, QuestId::BuyMobs, [](auto each) { return each->Id; });
    const CurrencyType currency = (*quest)->RewardCurrencyType;
    // Taken before the tap, because the claim changes the balance.
    const LargeNumber expected = Runtime().GetCurrencyValue(currency) + (*quest)->CurrencyReward;
    play->Tap("BuyMobs/Claim");
    // At least the reward, and not exactly: more money may come in while the tap plays out.
    EXPECT_GE(Runtime().GetCurrencyValue(currency), expected);

    // Once claimed, the quest must be gone on another level and also after a new start.
    GoToLevel(0);
    openQuests();
    play->ExpectHidden("Items/BuyMobs");
    Boot();
    openQuests();
    play->ExpectHidden("Items/BuyMobs");
}

TEST_F(ShippedStoryTest, EveryQuestHasATextAndARewardAndCanBeCompleted) {
    BootBefore({}, {});
    const NarrativePeriod& period = *Scenes::FindComponent<NarrativeData>()->Periods.front();
    // One QuestId has no quest: with 20 values, 19 quests are expected. A new id without a quest
    // fails here.
    ASSERT_EQ(period.Quests.size(), EnumValues<QuestId>().size() - 1);
    for (const auto& dialogue : Gather<DialogueAction>(period)) {
        for (const std::string& line : dialogue->Lines) EXPECT_TRUE(Localization::Has(line)) << line;
    }

    for (const UpgradeData* table : Config().Upgrades().AllUpgrades()) {
        Runtime().UpgradeLevels[table->UpgradeType()] = table->GetLevelsCount() - 1;
    }
    Progress().PrestigeLevel = 4;
    // This is 1e400, more than a double can hold, so that quests about money are complete as well.
    Runtime().SetSoftCurrency(LargeNumber(1, 400));
    play->Run(1);
    for (const auto& quest : period.Quests) {
        EXPECT_TRUE(Story().IsCompleted(quest->Id) && Localization::Has(quest->HudText)) << quest->HudText;
        EXPECT_GT(quest->CurrencyReward, 0) << quest->HudText;
    }
}

}  // namespace
}  // namespace game
