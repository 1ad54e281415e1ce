/*
 * Plays the level map, prestige and failed payment flows through their buttons and checks
 * progress, money and what is on screen. Prices and rewards come from the game's configuration, so
 * the tests follow changes in the balance. Some tests boot again midway, which stands for quitting
 * and restarting: what was paid for must already be in the save by then.
 */
#include "game/data/config/levels_economics_data.h"
#include "game/data/config/levels_map_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/economy/rewards/rewards_service.h"
#include "game/game_test.h"
#include "game/ui/framework/ui_service.h"

namespace game {
namespace {

class ProgressionScreensTest : public GameTest {
protected:
    // Sets the index after SkipStory, so it holds whatever that helper puts in the save.
    void BootInLevel(int levelIndex) {
        Boot([levelIndex](SaveData& saveData) {
            SkipStory(saveData);
            saveData.LevelIndex = levelIndex;
        });
    }

    static LargeNumber PriceOfLevel(int levelIndex) {
        return Config().LevelsEconomics().Levels[levelIndex].UnlockPrice;
    }
};

TEST_F(ProgressionScreensTest, TheMapOffersEachNextLevelFromItsExactPriceAndNoneAfterTheLast) {
    BootInLevel(0);
    // Takes one map cell per level. Each round buys the next level and ends inside it, which is
    // where the following round starts.
    const auto count = std::ssize(Config().LevelsMap().MapCells);
    for (int next = 1; next < count; ++next) {
        SCOPED_TRACE(next);
        Runtime().SetSoftCurrency(0);
        Press("MapButton", 1);
        play->ExpectVisible("Pointer/Pin");
        play->ExpectVisible("UnlockBubble/Locked");
        play->ExpectHidden("UnlockLevel");

        // Exactly the price must be enough. The map is already open and no frame is run here, so
        // the bubble has to react to the change of currency itself.
        Runtime().SetSoftCurrency(PriceOfLevel(next));
        play->ExpectHidden("UnlockBubble/Locked");
        // Must be taken before the purchase. The reference turns false once the old level's
        // controller is destroyed, which is how the wait below knows that the level has been left.
        const Ref<GameplayEcsController> leaving = Host();
        Press("UnlockLevel", 1);
        ASSERT_TRUE(play->RunUntil([&] { return !leaving; }));
        play->Run(1);
        EXPECT_EQ(Progress().LevelIndex, next);
        // The new level may already have earned something, so the balance is compared with half
        // the price and not with 0.
        EXPECT_LT(Runtime().SoftCurrency(), PriceOfLevel(next) / 2);
    }

    // A fortune this large rules out lack of money as the reason why nothing can be unlocked.
    Runtime().SetSoftCurrency(1e100);
    Press("MapButton", 1);
    play->ExpectVisible("Pointer/Pin");
    play->ExpectVisible("ComingSoon/Label");
    play->ExpectHidden("UnlockBubble");
}

TEST_F(ProgressionScreensTest, QuittingOnTheWayToALevelKeepsTheLevelThatWasPaidFor) {
    BootInLevel(0);
    Runtime().SetSoftCurrency(PriceOfLevel(1));
    Press("MapButton", 1);
    Press("UnlockLevel", 1);
    play->ExpectVisible("LevelsMapScreen/CloseButton");
    // Input is still off, so the restart below cuts the journey short before the new level has
    // taken over.
    ASSERT_FALSE(Ui().IsInputEnabled());

    Boot();
    EXPECT_EQ(Progress().LevelIndex, 1);
    EXPECT_LT(Runtime().SoftCurrency(), PriceOfLevel(1) / 2);
}

TEST_F(ProgressionScreensTest, APrestigeTradesTheRunForTheNextStage) {
    BootInLevel(2);
    Press("PrestigeButton", 1);
    play->ExpectHidden("PrestigeButton/Hint");
    play->ExpectHidden("BuyPrestige");
    play->ExpectText("PrestigeScreen/Window/Body/Locked", "/");
    Press("PrestigeScreen/Window/CloseButton", 1);

    const UpgradesData& upgrades = Config().Upgrades();
    // Puts every upgrade above its starting level, so the check at the end can tell those that
    // were reset from those that were kept.
    for (const UpgradeData* upgrade : upgrades.AllUpgrades()) Runtime().UpgradeLevels[upgrade->UpgradeType()] = 2;
    // Levels count from 0, so the last one is the count less 1. MobProfit is also the only upgrade
    // that the next test raises before it buys the prestige.
    Runtime().UpgradeLevels[UpgradeType::MobProfit] = upgrades.Item(UpgradeType::MobProfit).GetLevelsCount() - 1;
    Runtime().SetSoftCurrency(upgrades.PrestigeUpgradeData.GetPrice(1).Amount);
    play->RunFrames(2);
    Runtime().IncrementCurrencyValue(CurrencyType::Soft, 1);
    Press("PrestigeButton", 1);
    play->ExpectVisible("PrestigeButton/Hint");

    // Noted before the tap, because gems and chest are due with the purchase and not only when the
    // celebration is continued.
    const LargeNumber gems = Runtime().HardCurrency();
    const int chests = Service<RewardsService>::Get().RewardChestsCount();
    play->Tap("BuyPrestige");
    EXPECT_EQ(Runtime().HardCurrency(), gems + upgrades.PrestigeUpgradeData.GetReward(1));
    EXPECT_EQ(Service<RewardsService>::Get().RewardChestsCount(), chests + 1);
    EXPECT_LT(Runtime().SoftCurrency(), upgrades.PrestigeUpgradeData.GetPrice(1).Amount);
    play->Run(1);
    play->ExpectText("PrestigeUpScreen", "1x   >");
    Press("PrestigeUpScreen/Window/Body/Continue", 1);

    Boot();
    EXPECT_EQ(Progress().LevelIndex, 0);
    EXPECT_EQ(Runtime().PrestigeMultiplayer, Config().Upgrades().PrestigeUpgradeData.Item(1));
    for (const UpgradeData* upgrade : Config().Upgrades().AllUpgrades()) {
        const UpgradeType type = upgrade->UpgradeType();
        // Ordinary upgrades start again from 0 and MobsCount from 1, while hard upgrades keep the
        // 2 they were given above.
        const int fresh = type == UpgradeType::MobsCount ? 1 : 0;
        EXPECT_EQ(Runtime().UpgradeLevels.at(type), UpgradesData::IsHardUpgrade(type) ? 2 : fresh)
            << fmt::format("{}", type);
    }
}

TEST_F(ProgressionScreensTest, QuittingBeforeThePrestigeIsCelebratedStillLeadsToTheFirstLevel) {
    BootInLevel(2);
    Runtime().UpgradeLevels[UpgradeType::MobProfit] =
        Config().Upgrades().Item(UpgradeType::MobProfit).GetLevelsCount() - 1;
    // Booting again makes the raised level reach the prestige screen through the save instead of
    // as a live change.
    Boot();
    Press("PrestigeButton", 1);
    Press("BuyPrestige", 1);
    play->ExpectVisible("PrestigeUpScreen");

    // Continue has not been pressed, so both the prestige and the return to level 0 must already
    // be saved.
    Boot();
    EXPECT_EQ(Progress().PrestigeLevel, 1);
    EXPECT_EQ(Progress().LevelIndex, 0);
}

TEST_F(ProgressionScreensTest, AFailedPaymentIsAnnouncedForAMoment) {
    BootInLevel(0);
    Press("PassivesToggle", 1);
    play->Tap("PassivesPanel/UnlockArea/Unlock");
    play->Run(0.2);
    play->ExpectVisible("NotEnoughGems/Plate");
    // The notice is still up after 0.2 seconds and its object must be gone after 0.7.
    play->Run(0.5);
    EXPECT_FALSE(Scenes::FindObject("NotEnoughGems"));
}

}  // namespace
}  // namespace game
