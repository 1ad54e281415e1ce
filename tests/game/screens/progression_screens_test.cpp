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
    void BootInLevel(int levelIndex) {
        Boot([levelIndex](SaveData& saveData) {
            SkipStory(saveData);
            saveData.LevelIndex = levelIndex;
        });
    }

    void Press(std::string_view button) {
        play->Wait(button);
        play->Tap(button);
        play->Run(1);
    }

    static LargeNumber PriceOfLevel(int levelIndex) {
        return Config().LevelsEconomics().Levels[levelIndex].UnlockPrice;
    }
};

TEST_F(ProgressionScreensTest, TheMapOffersEachNextLevelFromItsExactPriceAndNoneAfterTheLast) {
    BootInLevel(0);
    const auto count = std::ssize(Config().LevelsMap().MapCells);
    for (int next = 1; next < count; ++next) {
        SCOPED_TRACE(next);
        Runtime().SetSoftCurrency(0);
        Press("MapButton");
        play->ExpectVisible("Pointer/Pin");
        play->ExpectVisible("UnlockBubble/Locked");
        play->ExpectHidden("UnlockLevel");

        Runtime().SetSoftCurrency(PriceOfLevel(next));
        play->ExpectHidden("UnlockBubble/Locked");
        const Ref<GameplayEcsController> leaving = Host();
        Press("UnlockLevel");
        ASSERT_TRUE(play->RunUntil([&] { return !leaving; }));
        play->Run(1);
        EXPECT_EQ(Progress().LevelIndex, next);
        EXPECT_LT(Runtime().SoftCurrency(), PriceOfLevel(next) / 2);
    }

    Runtime().SetSoftCurrency(1e100);
    Press("MapButton");
    play->ExpectVisible("Pointer/Pin");
    play->ExpectVisible("ComingSoon/Label");
    play->ExpectHidden("UnlockBubble");
}

TEST_F(ProgressionScreensTest, QuittingOnTheWayToALevelKeepsTheLevelThatWasPaidFor) {
    BootInLevel(0);
    Runtime().SetSoftCurrency(PriceOfLevel(1));
    Press("MapButton");
    Press("UnlockLevel");
    play->ExpectVisible("LevelsMapScreen/CloseButton");
    ASSERT_FALSE(Service<UiService>::Get().IsInputEnabled());

    Boot();
    EXPECT_EQ(Progress().LevelIndex, 1);
    EXPECT_LT(Runtime().SoftCurrency(), PriceOfLevel(1) / 2);
}

TEST_F(ProgressionScreensTest, APrestigeTradesTheRunForTheNextStage) {
    BootInLevel(2);
    Press("PrestigeButton");
    play->ExpectHidden("PrestigeButton/Hint");
    play->ExpectHidden("BuyPrestige");
    play->ExpectText("PrestigeScreen/Window/Body/Locked", "/");
    Press("PrestigeScreen/Window/CloseButton");

    const UpgradesData& upgrades = Config().Upgrades();
    for (const UpgradeData* upgrade : upgrades.AllUpgrades()) Runtime().UpgradeLevels[upgrade->UpgradeType()] = 2;
    Runtime().UpgradeLevels[UpgradeType::MobProfit] = upgrades.Item(UpgradeType::MobProfit).GetLevelsCount() - 1;
    Runtime().SetSoftCurrency(upgrades.PrestigeUpgradeData.GetPrice(1).Amount);
    play->RunFrames(2);
    Runtime().IncrementCurrencyValue(CurrencyType::Soft, 1);
    Press("PrestigeButton");
    play->ExpectVisible("PrestigeButton/Hint");

    const LargeNumber gems = Runtime().HardCurrency();
    const int chests = Service<RewardsService>::Get().RewardChestsCount();
    play->Tap("BuyPrestige");
    EXPECT_EQ(Runtime().HardCurrency(), gems + upgrades.PrestigeUpgradeData.GetReward(1));
    EXPECT_EQ(Service<RewardsService>::Get().RewardChestsCount(), chests + 1);
    EXPECT_LT(Runtime().SoftCurrency(), upgrades.PrestigeUpgradeData.GetPrice(1).Amount);
    play->Run(1);
    play->ExpectText("PrestigeUpScreen", "1x   >");
    Press("PrestigeUpScreen/Window/Body/Continue");

    Boot();
    EXPECT_EQ(Progress().LevelIndex, 0);
    EXPECT_EQ(Runtime().PrestigeMultiplayer, Config().Upgrades().PrestigeUpgradeData.Item(1));
    for (const UpgradeData* upgrade : Config().Upgrades().AllUpgrades()) {
        const UpgradeType type = upgrade->UpgradeType();
        const int fresh = type == UpgradeType::MobsCount ? 1 : 0;
        EXPECT_EQ(Runtime().UpgradeLevels.at(type), UpgradesData::IsHardUpgrade(type) ? 2 : fresh)
            << fmt::format("{}", type);
    }
}

TEST_F(ProgressionScreensTest, QuittingBeforeThePrestigeIsCelebratedStillLeadsToTheFirstLevel) {
    BootInLevel(2);
    Runtime().UpgradeLevels[UpgradeType::MobProfit] =
        Config().Upgrades().Item(UpgradeType::MobProfit).GetLevelsCount() - 1;
    Boot();
    Press("PrestigeButton");
    Press("BuyPrestige");
    play->ExpectVisible("PrestigeUpScreen");

    Boot();
    EXPECT_EQ(Progress().PrestigeLevel, 1);
    EXPECT_EQ(Progress().LevelIndex, 0);
}

TEST_F(ProgressionScreensTest, AFailedPaymentIsAnnouncedForAMoment) {
    BootInLevel(0);
    Press("PassivesToggle");
    play->Tap("PassivesPanel/UnlockArea/Unlock");
    play->Run(0.2);
    play->ExpectVisible("NotEnoughGems/Plate");
    play->Run(0.5);
    EXPECT_FALSE(Scenes::FindObject("NotEnoughGems"));
}

}  // namespace
}  // namespace game
